#pragma once

#include "analysis/proposal.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace kg {

// The proposals on show over the picture until the user accepts or rejects them. They are
// never part of the project: accepting one traces it as the user's clicks would.
struct ProposalSession {
    enum class Mode {
        Off,
        AtClick, // each left click on the picture asks for the chromosome there
        All,     // Propose All's proposals wait to be accepted or rejected
    };
    Mode mode = Mode::Off;
    std::vector<Proposal> shown;
    // What the pointer holds of a proposal at a click while the left button is down.
    enum class Handle { Centromere, FirstTip, LastTip };
    struct Held {
        std::size_t proposal = 0;
        Handle handle = Handle::Centromere;
        Proposal taken; // as it was when taken up: each move starts from it
    };
    std::optional<Held> held;
    // The open image made ready once, for every click that follows; dropped with the project.
    std::shared_ptr<const ChromosomeFinder> finder;
};

} // namespace kg
