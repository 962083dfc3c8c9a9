#pragma once

#include "analysis/arm_pairing.h"
#include "analysis/byte_plane.h"
#include "platform/surface.h"

#include <optional>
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

// The chromosomes through one junction of a skeleton.
struct JunctionPaths {
    std::vector<std::vector<PointF>> through; // from free end to free end
    // A chromosome whose tip lies against another's side, as a T: from the junction out to its free end.
    std::optional<std::vector<PointF>> stem;
    int arms = 0;  // the long branches found, paired or not
    PointF centre; // the junction's, in the image
    // Each branch from the centre out to its end, and the point on it where it parts from the others.
    std::vector<std::vector<PointF>> ways;
    std::vector<std::size_t> forks;
    // How far out from the centre two arms lie side by side in one branch (see sideBySideCrossing).
    double sideBySide = 0;
};

// Two chromosomes crossing as an X, or one whose tip touches the other's side as a T: a skeleton
// with four (or three) branches of at least `shortestBranch` pixels, paired by how well their
// directions line up at the junction (see pairArms). Nothing for any other skeleton. An X's fourth
// arm may leave the others' path for only `shortestFourthBranch` pixels.
JunctionPaths crossingPaths(const BytePlane& skeleton, int left, int top, double width, double shortestBranch,
                            double shortestFourthBranch, const ArmPairingParameters& pairing = {});

// Two chromosomes through a junction of three branches, one of which holds an arm of each, lying
// side by side (see pairsSharingArm): each runs from its own branch through the junction on into that
// one. Nothing where the branches do not pair so.
std::optional<JunctionPaths> crossingSharingArm(const JunctionPaths& junction, double width,
                                                const ArmPairingParameters& pairing = {});

} // namespace kg
