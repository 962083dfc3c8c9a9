#pragma once

#include "model/measuring_set.h"

#include <vector>

namespace kg::test {

// A mark to trace, at signed arm shares from the centromere (-1 the short arm's tip, +1 the long
// arm's): heterochromatin (codes::heterochromatinBegins) or a stretch of type 2 from `from` to `to`,
// a point of type 1 at `from`.
struct TracedMark {
    int type = 0;
    double from = 0;
    double to = 0;
};

// Finished chromosomes as tracing and completion leave them, without a window: one image pixel is
// one micrometre. Type 1 is the point type "signal", type 2 the segment type "Begin band" /
// "End band" in its own orange.
class MeasuredCell {
public:
    MeasuredCell();

    // A chromosome of arms S and L (µm), traced from the short arm's tip or from the long arm's.
    MeasuredCell& chromosome(double S, double L, bool fromShortArm,
                             const std::vector<TracedMark>& marks = {});
    const MeasuringSet& set() const { return m_set; }

private:
    void addEvent(int type, double position, PointKind kind);

    MeasuringSet m_set;
};

constexpr Color bandColor = 0x000080FF;

} // namespace kg::test
