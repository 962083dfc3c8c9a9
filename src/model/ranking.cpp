#include "model/ranking.h"

#include <utility>

namespace kg {

void rankChromosomes(MeasuringSet& set)
{
    const int n = set.finishedChromosomes();
    for (int i = 1; i <= n; ++i)
        set.RankOrder[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);

    auto length = [&set](int position) {
        return set.Chromosomes[static_cast<std::size_t>(set.RankOrder[static_cast<std::size_t>(position)])]
            .TotalLength;
    };
    do {
        set.Ranked = true;
        for (int j = 1; j <= n - 1; ++j) {
            if (length(j) < length(j + 1)) {
                std::swap(set.RankOrder[static_cast<std::size_t>(j)],
                          set.RankOrder[static_cast<std::size_t>(j + 1)]);
                set.Ranked = false;
            }
        }
    } while (!set.Ranked);
}

} // namespace kg
