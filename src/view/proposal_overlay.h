#pragma once

#include "platform/surface.h"

#include <optional>
#include <vector>

class QPainter;

namespace kg {

// What the view shows of a proposed chromosome, in image pixels. It is drawn over the view
// only, never into the picture or an export.
struct ProposalOverlay {
    std::vector<PointF> axis; // tip to tip
    std::optional<PointF> centromere;
    double width = 0;
};

// The axis dashed in a colour of its own on a dark underlay, so that it shows on a bright and
// a dark image alike and is never taken for a trace; each tip a ring, the centromere a tick
// across the axis as wide as the chromosome.
void paintProposalOverlay(QPainter& painter, const ProposalOverlay& overlay, double zoomFactor);

} // namespace kg
