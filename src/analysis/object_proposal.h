#pragma once

#include "analysis/axis_tips.h"
#include "analysis/centromere.h"
#include "analysis/object_mask.h"
#include "analysis/proposal.h"

#include <optional>

namespace kg {

struct AxisParameters {
    // The smoothing of the medial path, as a share of the width: a staircase of pixels is
    // several per cent longer than the curve it follows.
    double smoothing = 0.3;
    // A skeleton branch longer than this share of the width means chromosomes touch or cross
    // here, which one axis cannot describe.
    double longestSpur = 0.8;
    // The shortest chromosome, in its widths: stubbier blobs are debris.
    double shortest = 1.9;
    TipParameters tips;
    CentromereParameters centromere;
};

// The proposal for one solid object: its medial path, smoothed and continued to the tips, its
// width profile and centromere; none when the object is no single chromosome.
std::optional<Proposal> proposalFor(const ObjectMask& object, const BytePlane& flattened, int background,
                                    const AxisParameters& parameters = {});

} // namespace kg
