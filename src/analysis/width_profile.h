#pragma once

#include "analysis/object_signal.h"
#include "analysis/polyline.h"

#include <optional>
#include <vector>

namespace kg {

// The chromosome's width along its axis, measured across it at each place between the points on
// either side where the signal, outwards from the axis, falls below half its local peak for longer
// than the groove between the chromatids: a pale band or the groove then narrows nothing, and a
// chromosome crossing or lying beyond a gap widens nothing.
struct WidthProfile {
    std::vector<double> along; // arc positions from the axis's first point
    std::vector<double> width;
};

// The signal across an axis: sampled through `centre` along the unit `normal` in steps of a quarter
// pixel, out to 1.2 expected widths on either side. `value(by, steps)` lies `steps` out on the side `by`
// (+1 along the normal, -1 against it).
struct SectionSamples {
    static constexpr double step = 0.25;
    std::vector<double> values;
    int half = 0;
    double value(int by, int steps) const { return values[static_cast<std::size_t>(half + by * steps)]; }
};
void sampleSection(PointF centre, PointF normal, const ObjectSignal& signal, double width,
                   SectionSamples& samples);

// How far out on the side `by`, in pixels, the samples fall below `level` for longer than the groove
// between the chromatids is wide (an expected `width`'s share): a chromosome crossing or lying beyond a
// gap is not this one. The whole reach where they stay above it; none where they never reach it.
std::optional<double> edgeBelow(const SectionSamples& samples, int by, double level, double width);

// Where the section through `centre` along the unit `normal` ends on either side, as pixels along
// `normal` (`before` on its negative side); both 0 where nothing is there. `width` is the expected width,
// which bounds how far across is looked.
struct SectionEdges {
    double before = 0;
    double after = 0;
};
SectionEdges sectionEdges(PointF centre, PointF normal, const ObjectSignal& signal, double width);

// `width` is the expected width, which bounds how far across is looked.
WidthProfile widthProfile(const Polyline& axis, const ObjectSignal& signal, double width, double step = 1.0);

// The median width away from the tips.
double typicalWidthOf(const WidthProfile& profile, double length, double width);

} // namespace kg
