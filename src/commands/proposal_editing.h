#pragma once

#include "analysis/proposal.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace kg {

// Where a point falls on an axis: its nearest point there, how far along the axis that is,
// and how far the point lies from it.
struct AxisProjection {
    std::size_t segment = 0; // from axis point `segment` to the next
    PointF at;
    double along = 0;
    double distance = 0;
};

AxisProjection projectOntoAxis(const std::vector<PointF>& axis, PointF point);

// The proposal with its centromere moved along the axis to where `point` falls on it.
Proposal withCentromereNear(const Proposal& proposal, PointF point);

// The proposal with its first or last tip dragged to `point`: the axis cut where the point
// falls on it, or continued straight to the point when it falls beyond that tip. The
// centromere stays where it was on the axis, or at the new tip when it was cut off.
Proposal withTipAt(const Proposal& proposal, bool firstTip, PointF point);

// The proposal cut in two where `point` falls on its axis, for two chromosomes proposed as one:
// each part runs from its own tip to the cut, and the centromere stays with the part it lies
// on (the other has none). None when either part would be shorter than `shortest` pixels.
std::optional<std::pair<Proposal, Proposal>> splitAt(const Proposal& proposal, PointF point, double shortest);

} // namespace kg
