#include "model/ranking.h"
#include "model/summary.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

std::vector<int> rankOf(const std::vector<float>& lengths)
{
    MeasuringSet set;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        set.Chromosomes[i + 1].TotalLength = lengths[i];
    set.ChromosomeNumber = static_cast<int>(lengths.size()) + 1;
    rankChromosomes(set);
    EXPECT_TRUE(set.Ranked);
    return std::vector<int>(set.RankOrder.begin() + 1,
                            set.RankOrder.begin() + 1 + static_cast<long>(lengths.size()));
}

TEST(Ranking, LongestFirstWithTiesInMeasuringOrder)
{
    EXPECT_EQ(rankOf({30, 50, 50, 20}), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(rankOf({5}), (std::vector<int>{1}));
    EXPECT_EQ(rankOf({}), (std::vector<int>{}));
    EXPECT_EQ(rankOf({1, 2, 3, 4, 5}), (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST(Summary, LinesOfTheCurrentChromosome)
{
    MeasuringSet set;
    set.Magnification = 1000;
    set.ChromosomeNumber = 3;
    ChromosomeRecord& c = set.Chromosomes[3];
    c.TotalLength = 40.5f;
    c.CentromerePos = 10;
    c.LongEu = 25;
    c.LongHet = 5.5f;
    c.ShortEu = 10;
    const std::vector<std::string> lines = summaryLines(set);
    const std::vector<std::string> expected{
        "Magnification:  1000 ",
        "Chromosome number:  3 ",
        "Total length: 40.5",
        "Long/Short:   3.05",
        "Centromere position: 10",
        "Long arm euchromatin: 25",
        "Long arm heterochromatin: 5.5",
        "Short arm euchromatin: 10",
        "Short arm heterochromatin: 0",
        "",
        "Chromosome  Arm    Distance      %    Type of Point  Distance Off",
        "----------  ---    --------   ------  -------------  ------------",
    };
    EXPECT_EQ(lines, expected);

    c.ShortEu = 0;
    EXPECT_EQ(summaryLines(set)[3], "Long/Short:   0.00");
}

} // namespace
} // namespace kg
