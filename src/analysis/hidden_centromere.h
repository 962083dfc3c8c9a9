#pragma once

#include "analysis/object_signal.h"
#include "analysis/polyline.h"
#include "analysis/width_profile.h"

namespace kg {

// Where a chromosome crosses another, its outline is hidden in the overlap, and with it a
// constriction there. Stains add up where two chromosomes lie on each other, so across the axis
// this chromosome's edge is where the signal falls from the overlap's level to the other's alone.
// `profile`'s widths between `from` and `to` along the axis are measured so where that is narrower
// (outside the overlap both agree); `width` is the chromosome's outside it.
void measureThroughOverlap(WidthProfile& profile, const Polyline& axis, const ObjectSignal& signal,
                           double width, double from, double to);

} // namespace kg
