#pragma once

#include "model/measuring_set.h"

#include <array>
#include <cstdint>

namespace kg {

using RankOrderTable = std::array<std::int16_t, limits::maxChromosomes + 1>;

// The finished chromosomes ordered by total length, longest first; ties keep their
// numbers' order. Indexed from 1, as RankOrder.
RankOrderTable rankOrderOf(const MeasuringSet& set);

// Stores that order in the set and marks it ranked.
void rankChromosomes(MeasuringSet& set);

} // namespace kg
