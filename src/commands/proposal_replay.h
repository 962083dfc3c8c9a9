#pragma once

#include "analysis/proposal.h"
#include "model/measuring_context.h"

namespace kg {

// Accepts a proposal as the clicks a careful user makes: along its axis, the centromere
// with Shift at its point, then Finish. The chromosome is the same as by hand, in euchromatin.
void traceProposal(MeasuringContext& ctx, const Proposal& proposal);

} // namespace kg
