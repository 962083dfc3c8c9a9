#include "model/ranking.h"

#include <utility>

namespace kg {

RankOrderTable rankOrderOf(const MeasuringSet& set)
{
    RankOrderTable order = set.RankOrder;
    const int n = set.finishedChromosomes();
    for (int i = 1; i <= n; ++i)
        order[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);

    auto length = [&](int position) {
        return set.Chromosomes[static_cast<std::size_t>(order[static_cast<std::size_t>(position)])]
            .TotalLength;
    };
    // Swapping only a strictly shorter one keeps ties in order, and ends even on lengths
    // that do not compare.
    bool sorted = false;
    while (!sorted) {
        sorted = true;
        for (int j = 1; j <= n - 1; ++j) {
            if (length(j) < length(j + 1)) {
                std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(j + 1)]);
                sorted = false;
            }
        }
    }
    return order;
}

void rankChromosomes(MeasuringSet& set)
{
    set.RankOrder = rankOrderOf(set);
    set.Ranked = true;
}

} // namespace kg
