#pragma once

#include "analysis/object_signal.h"
#include "analysis/polyline.h"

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
