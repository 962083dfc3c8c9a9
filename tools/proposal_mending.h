#pragma once

#include "proposal_scoring.h"

#include <optional>

namespace kg::scoring {

// The fewest drags that make a matched proposal right, with the window's own editing before a
// proposal is accepted: a tip dragged onto the true tip (the axis cut there, or continued
// straight to it), the centromere tick onto the true centromere. 0 for a proposal right as it
// is; none when even all three drags leave it wrong (its axis takes another way, or it has no
// centromere tick to drag): that one is traced anew.
std::optional<int> dragsToMend(const TrueChromosome& truth, const Proposal& proposal);

} // namespace kg::scoring
