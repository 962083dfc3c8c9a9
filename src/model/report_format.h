#pragma once

#include "model/measuring_set.h"

#include <array>
#include <cstdint>
#include <string>

namespace kg {

// A named copy of the data dialog's selection, kept with the points list.
struct ReportFormat {
    std::string Name;
    std::uint8_t GeneralSelection = 0;
    std::uint8_t HetEuSelection = 0;
    // Types 1 to 9, bit 15 included; index 0 is unused.
    std::array<std::int16_t, limits::maxPointTypes + 1> TypeSelection{};
};

namespace limits {
constexpr int maxReportFormats = 25;
} // namespace limits

} // namespace kg
