#pragma once

#include "model/measuring_set.h"
#include "platform/surface.h"

#include <cstdint>

namespace kg {

// The journal entry of the chromosome being traced, for a click at `viewPosition`.
Mark markOf(const MeasuringSet& set, int code, std::int32_t color, PointF viewPosition, double zoomFactor);

} // namespace kg
