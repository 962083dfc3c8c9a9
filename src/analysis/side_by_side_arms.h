#pragma once

#include "analysis/object_mask.h"
#include "analysis/skeleton_path.h"

#include <optional>

namespace kg {

// Where two chromosomes cross at a shallow angle, two of their arms can lie side by side beyond the
// overlap, so close that the object's outline takes them in as one and its skeleton has one branch
// for both: the X looks like a T. That branch is as wide as the two together. Of `junction`'s three
// branches, the one at least `doubled` times as wide as the others is taken for two arms, each as
// wide as the others, one on either side of it, and each of the other two branches goes on into the
// arm on the side away from it. Nothing where no branch is that wide or the other two come from the
// same side.
std::optional<JunctionPaths> sideBySideCrossing(const JunctionPaths& junction, const ObjectMask& object,
                                                double width, double doubled,
                                                const ArmPairingParameters& pairing = {});

} // namespace kg
