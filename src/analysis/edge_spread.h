#pragma once

#include "analysis/object_signal.h"
#include "analysis/polyline.h"

namespace kg {

// How far the image's blur spreads an object's outline: the standard deviation, in pixels, of
// the Gaussian that would blur a sharp edge into the outline's steepest rise, the median over
// sections across `axis` away from its ends (in the middle of a short one). 0 when no section
// shows an outline.
double edgeSpread(const Polyline& axis, const ObjectSignal& signal, double width);

} // namespace kg
