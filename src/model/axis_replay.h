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

// A chromosome as the marks' journal holds it: its clicks in image pixels in the order made,
// and the centromere's arc position along them when one is marked.
struct TracedChromosome {
    int number = 0;
    std::vector<PointF> clicks;
    std::optional<double> centromereAt;
};

// The chromosomes traced so far, by number.
std::vector<TracedChromosome> tracedChromosomes(const MeasuringSet& set);

// The axes of the chromosomes traced so far, in image pixels, from the marks' journal.
std::vector<std::vector<PointF>> tracedAxes(const MeasuringSet& set);

} // namespace kg
