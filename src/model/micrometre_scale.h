#pragma once

#include "model/measuring_set.h"

#include <string>

namespace kg {

// What a set lacks to convert its pixel lengths to micrometres, which needs both the
// magnification and the image resolution (a value of 0 or below was never entered), as a
// sentence: "The project has no image resolution."; empty when it has both.
std::string missingMicrometreScale(const MeasuringSet& set);

} // namespace kg
