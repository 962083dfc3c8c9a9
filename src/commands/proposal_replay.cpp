#include "commands/proposal_replay.h"

#include "model/axis_replay.h"

namespace kg {

void traceProposal(MeasuringContext& ctx, const Proposal& proposal)
{
    const std::optional<double> centromereAt =
        proposal.centromere ? std::optional<double>(proposal.centromereAt) : std::nullopt;
    traceAxisClicks(ctx, axisClicks(proposal.axis, centromereAt));
}

} // namespace kg
