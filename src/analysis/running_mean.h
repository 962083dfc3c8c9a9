#pragma once

#include <cstddef>
#include <vector>

namespace kg {

// The values averaged over `half` samples to either side, over fewer where the ends cut it short.
std::vector<double> runningMean(const std::vector<double>& values, std::ptrdiff_t half);

} // namespace kg
