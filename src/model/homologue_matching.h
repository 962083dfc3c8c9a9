#pragma once

#include "model/measuring_set.h"

#include <map>
#include <optional>
#include <vector>

namespace kg {

// What the suggestion compares of one chromosome.
struct PairingCandidate {
    int chromosome = 0;          // its number in the set
    double length = 0;           // total length, in any unit shared by every candidate
    std::optional<double> CI;    // centromeric index 100 S / C; absent when unknown
    std::vector<double> profile; // intensity along the axis, short arm first; may be empty
};

// Scales of the cost: a difference of this much adds 1 to the cost.
struct PairingCostScales {
    double relativeLength = 0.10; // |La - Lb| / mean(La, Lb): condensation varies by about this
    double centromericIndex = 3;  // |CIa - CIb| in CI points: the error of placing a centromere
    double profile = 0.25;        // 1 - the correlation of the two profiles
};

// How unlike two chromosomes are, 0 for identical ones:
//   ((|La - Lb| / mean(La, Lb)) / 0.10)^2 + (|CIa - CIb| / 3)^2 + ((1 - rho) / 0.25)^2,
// where a term is left out when either chromosome lacks its value. rho is the Pearson
// correlation of the two profiles, each resampled linearly to the shorter's sample count;
// when either CI is absent or at least 45 (the short arm hardly shorter, so a strip may
// be upside down) the better of both orientations counts.
double pairingCost(const PairingCandidate& a, const PairingCandidate& b,
                   const PairingCostScales& scales = {});

// A group's cost: the mean cost of its pairs; absent for a group of one.
std::optional<double> groupCost(const std::vector<const PairingCandidate*>& members,
                                const PairingCostScales& scales = {});

struct SuggestedGroup {
    std::vector<int> chromosomes; // longest first
    std::optional<double> cost;
};

// Groups of `ploidy` candidates with the least total cost, longest group first. Ploidy 2
// is an optimal matching (the Hungarian method's assignment as a bound, branching on its
// odd cycles); with an odd count the one left over is a group of its own, chosen by the
// same optimum (after 5000 branches the best found so far is kept). Other ploidies start from consecutive
// lengths and swap two chromosomes of two groups while that lowers the total, so they reach a local optimum.
// Groups are in order of their mean length, longest first.
std::vector<SuggestedGroup> suggestPairing(const std::vector<PairingCandidate>& candidates, int ploidy,
                                           const PairingCostScales& scales = {});

// Every finished chromosome with a centromere: its length and CI in pixels, with its
// intensity profile from `profiles` where there is one.
std::vector<PairingCandidate> pairingCandidates(const MeasuringSet& set,
                                                const std::map<int, std::vector<double>>& profiles = {});

} // namespace kg
