#pragma once

#include "analysis/object_signal.h"
#include "analysis/polyline.h"

#include <vector>

namespace kg {

// The chromosome's width along its axis, measured across it at each place between the outermost
// points where the signal reaches half its local peak: a pale band or the groove between the
// chromatids then narrows nothing.
struct WidthProfile {
    std::vector<double> along; // arc positions from the axis's first point
    std::vector<double> width;
};

// `width` is the expected width, which bounds how far across is looked.
WidthProfile widthProfile(const Polyline& axis, const ObjectSignal& signal, double width, double step = 1.0);

// The median width away from the tips.
double typicalWidthOf(const WidthProfile& profile, double length, double width);

} // namespace kg
