#pragma once

#include "analysis/polyline.h"

#include <optional>
#include <utility>
#include <vector>

namespace kg {

// Shares of the chromosomes' width.
struct ArmPairingParameters {
    // Where skeleton branches fork, the first stretch of each bends towards the others; an arm's
    // direction is taken past it, over the next stretch.
    double skip = 0.75;
    double stretch = 1.5;
    // The tightest bend an arm is taken to turn in, as a radius, and the shortest stretch
    // whose turning counts.
    double tightestBend = 0.6;
    double shortestBendChord = 1;
    // Two arms run on as one chromosome when their courses meet within this angle (radians), and
    // the chosen pairing deviates at most this share of any other's deviation.
    double straightest = 1.2;
    double clearlyStraighter = 0.8;
};

// Which arms of a junction are one chromosome running through it: those whose courses, their
// directions and how they turn, run on into each other best; a bend far away does not count. Three arms
// give one pair and the arm left over (a tip against the other's side); four give two pairs
// (an X). Nothing when no pairing is clearly the straightest.
struct ArmPairs {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::optional<std::size_t> leftOver;
};
// `arms` run each from where it leaves the junction to its free end.
std::optional<ArmPairs> pairArms(const std::vector<Polyline>& arms, double width,
                                 const ArmPairingParameters& parameters = {});

// Three arms where two chromosomes cross at a shallow angle and two of their arms lie side by side in
// one branch, too close to be told apart: each of the other two runs on into that branch about as
// straight as the other does, and the two do not run on into each other. Both pairs, sharing that
// branch's arm; nothing for any other junction, and nothing where one pairing is clearly the straightest.
std::optional<ArmPairs> pairsSharingArm(const std::vector<Polyline>& arms, double width,
                                        const ArmPairingParameters& parameters = {});

// One chromosome through the junction: the first arm from its free end in, a smooth curve across
// the junction that keeps both arms' directions, the second arm out to its free end.
Polyline throughJunction(const Polyline& in, const Polyline& out, double width,
                         const ArmPairingParameters& parameters = {});

} // namespace kg
