#pragma once

#include "analysis/byte_plane.h"

namespace kg {

// Thins a 0/1 plane to 8-connected lines one pixel wide (two-step parallel thinning), keeping
// its connections: the medial line an axis is found on. The plane's border pixels must be 0.
void thin(BytePlane& plane);

} // namespace kg
