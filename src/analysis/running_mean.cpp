#include "analysis/running_mean.h"

#include <algorithm>

namespace kg {

std::vector<double> runningMean(const std::vector<double>& values, std::ptrdiff_t half)
{
    const auto count = static_cast<std::ptrdiff_t>(values.size());
    std::vector<double> result(values.size());
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, i - half);
        const std::ptrdiff_t to = std::min(count - 1, i + half);
        double sum = 0;
        for (std::ptrdiff_t k = from; k <= to; ++k)
            sum += values[static_cast<std::size_t>(k)];
        result[static_cast<std::size_t>(i)] = sum / static_cast<double>(to - from + 1);
    }
    return result;
}

} // namespace kg
