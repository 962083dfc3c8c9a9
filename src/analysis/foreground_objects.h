#pragma once

#include "analysis/byte_plane.h"

#include <cstdint>
#include <vector>

namespace kg {

// The two levels of a hysteresis threshold on a flattened plane, and what they came from.
struct ThresholdLevels {
    int background = 0; // the commonest level
    double noise = 0;   // the background's standard deviation
    int foreground = 0; // a typical level inside objects; the background's when there is none
    int low = 256;      // pixels at or above it belong to an object that reaches `high`
    int high = 256;
};

struct ThresholdParameters {
    // Each level is the larger of so many noise deviations and a share of the objects' contrast.
    double lowNoise = 3;
    double lowContrast = 0.2;
    double highNoise = 6;
    double highContrast = 0.45;
};

ThresholdLevels thresholdLevels(const BytePlane& flattened, const ThresholdParameters& parameters = {});

// One connected piece of foreground: its pixels (as plane indices) and bounds.
struct ImageObject {
    int left = 0;
    int top = 0;
    int right = 0; // inclusive
    int bottom = 0;
    std::vector<std::uint32_t> pixels;
};

// The 8-connected regions of pixels at or above `low` that hold a pixel at or above `high`,
// in the raster order of their first pixels; those of fewer than `minimumPixels` are noise.
// `visited` is the caller's scratch plane of the same size.
std::vector<ImageObject> foregroundObjects(const BytePlane& flattened, const ThresholdLevels& levels,
                                           BytePlane& visited, int minimumPixels = 12);

} // namespace kg
