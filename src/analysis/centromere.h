#pragma once

#include "analysis/width_profile.h"

#include <optional>

namespace kg {

struct CentromereParameters {
    // No constriction is looked for closer to a tip than this share of the width.
    double tipExclusion = 0.08;
    // The width profile's smoothing, as a share of the width.
    double smoothing = 0.12;
    // The least narrowing, as a share of the width, that counts as the primary constriction.
    double minimumDepth = 0.08;
};

// The primary constriction: the narrowest place against the shape a chromosome has without one
// (its full width, narrowing along a rounded cap towards each tip), so that a centromere near a
// tip is told from the cap itself.
struct Constriction {
    std::optional<double> at; // arc position; none without a clear constriction
    double depth = 0;         // how much narrower than expected, as a share of the width
};

Constriction findCentromere(const WidthProfile& profile, double length, double width,
                            const CentromereParameters& parameters = {});

} // namespace kg
