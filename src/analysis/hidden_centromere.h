#pragma once

#include "analysis/centromere.h"
#include "analysis/object_signal.h"
#include "analysis/polyline.h"
#include "analysis/width_profile.h"

namespace kg {

// Where a chromosome crosses another, its outline is hidden in the overlap, and with it a
// constriction there. Stains add up where two chromosomes lie on each other, so across the axis
// this chromosome's edge is where the signal falls from the overlap's level to the other's alone.
// The primary constriction (see findCentromere) of `profile` with its widths between `from` and `to`
// along the axis measured so where that is narrower (outside the overlap both agree), but for dips too
// short to be a centromere; `width` is the chromosome's outside the overlap.
Constriction constrictionThroughOverlap(const WidthProfile& profile, double length, const Polyline& axis,
                                        const ObjectSignal& signal, double width, double from, double to,
                                        const CentromereParameters& parameters = {});

} // namespace kg
