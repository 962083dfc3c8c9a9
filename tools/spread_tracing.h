#pragma once

#include "spread_generation.h"

#include "model/measuring_set.h"

#include <string>

namespace kg::spread {

// The spread's chromosomes traced along their true axes as a careful user clicks them, the
// centromere marked, through the measuring engine; the set on the image at `imagePath` with
// the given resolution (pixels per centimetre) and magnification.
MeasuringSet tracedSpread(const GeneratedSpread& spread, const std::string& imagePath, float resolution,
                          float magnification);

} // namespace kg::spread
