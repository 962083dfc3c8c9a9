#pragma once

#include "model/image_pixels.h"

#include <optional>

namespace kg {

// A scale-bar calibration in progress: armed by Calibrate..., waiting for the ends.
struct CalibrationState {
    bool Armed = false;
    std::optional<ImagePoint> FirstEnd; // in image pixels, once the first end was clicked
};

} // namespace kg
