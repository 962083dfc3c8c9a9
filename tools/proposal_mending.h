#pragma once

#include "proposal_scoring.h"

#include <optional>

namespace kg::scoring {

// The fewest drags or clicks that make a matched proposal right, with the window's own editing
// before a proposal is accepted: a tip dragged onto the true tip (the axis cut there, or
// continued straight to it), the centromere tick dragged onto the true centromere or put there
// by a Shift+click. 0 for a proposal right as it is; none when even all three leave it wrong
// (its axis takes another way): that one is traced anew.
std::optional<int> dragsToMend(const TrueChromosome& truth, const Proposal& proposal);

// What the user needs for two chromosomes touching each other that `proposal` runs along as
// one: a Ctrl+click cutting it where they meet, then each part mended as dragsToMend says, or
// traced anew (20) after its rejection (1). None when the parts do not match the two.
std::optional<int> interactionsAfterCutting(const TrueChromosome& one, const TrueChromosome& other,
                                            const Proposal& proposal);

} // namespace kg::scoring
