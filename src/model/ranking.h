#pragma once

#include "model/measuring_set.h"

namespace kg {

// Orders the finished chromosomes by total length, longest first; ties keep their numbers' order.
void rankChromosomes(MeasuringSet& set);

} // namespace kg
