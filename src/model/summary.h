#pragma once

#include "model/measuring_set.h"

#include <string>
#include <vector>

namespace kg {

// The lines of the summary window for chromosome ChromosomeNumber, in image pixels.
std::vector<std::string> summaryLines(const MeasuringSet& set);

} // namespace kg
