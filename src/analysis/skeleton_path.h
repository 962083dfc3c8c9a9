#pragma once

#include "analysis/byte_plane.h"
#include "platform/surface.h"

#include <vector>

namespace kg {

// The longest path through a thinned object, and how much of the skeleton lies off it.
struct SkeletonPath {
    std::vector<PointF> points; // image positions of its pixels, end to end
    double length = 0;
    // The longest way from the path to a skeleton pixel off it: short for the spurs a rounded
    // tip leaves, as long as an arm where chromosomes touch or cross.
    double longestSpur = 0;
};

// `skeleton` is a crop whose first pixel lies at (left, top) in the image.
SkeletonPath longestSkeletonPath(const BytePlane& skeleton, int left, int top);

// Two chromosomes crossing as an X, or one whose tip touches the other's side as a T: a skeleton
// with four (or three) branches of at least `shortestBranch` pixels, paired so that each path
// runs as straight as it can through the overlap. A T's second path starts where it meets the
// first. Nothing for any other skeleton.
std::vector<std::vector<PointF>> crossingPaths(const BytePlane& skeleton, int left, int top,
                                               double shortestBranch, double straightness);

} // namespace kg
