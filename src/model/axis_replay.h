#pragma once

#include "model/measuring_context.h"
#include "platform/surface.h"

#include <optional>
#include <vector>

namespace kg {

// One click of a trace along a given axis, in image pixels.
struct AxisClick {
    PointF at;
    bool centromere = false; // Shift held: the centromere is marked here
};

// The clicks a careful user makes along `axis` (image pixels, tip to tip): both tips, the
// centromere at `centromereAt` pixels along it, and as few of its points between as keep the
// trace's length within `tolerance` (a share) of the axis's own.
std::vector<AxisClick> axisClicks(const std::vector<PointF>& axis, std::optional<double> centromereAt,
                                  double tolerance = 0.0005);

// Traces the clicks as left clicks on the view at its zoom, then finishes the chromosome:
// exactly what the same clicks by hand give, undo and journal included.
void traceAxisClicks(MeasuringContext& ctx, const std::vector<AxisClick>& clicks);

// The axes of the chromosomes traced so far, in image pixels, from the marks' journal.
std::vector<std::vector<PointF>> tracedAxes(const MeasuringSet& set);

} // namespace kg
