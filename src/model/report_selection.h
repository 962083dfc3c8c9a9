#pragma once

#include "model/measuring_set.h"

#include <array>
#include <cstdint>

namespace kg {

// The data elements chosen for the spreadsheet report, as masks of element bits.
struct ReportSelection {
    std::uint8_t GeneralSelection = 0; // the "Lengths" tab
    std::uint8_t HetEuSelection = 0;   // the "Eu- and Heterochromatin" tab
    // Types 1 to 9: bits 0 to 7 the type tab's elements, bit 15 set for a segment type;
    // index 0 is unused.
    std::array<std::int16_t, limits::maxPointTypes + 1> TypeSelection{};

    static constexpr std::int16_t segmentTypeBit = static_cast<std::int16_t>(0x8000);
};

} // namespace kg
