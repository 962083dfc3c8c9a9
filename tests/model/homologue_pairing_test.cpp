#include "model/homologue_matching.h"
#include "model/homologue_pairing.h"
#include "model/karyotype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace kg {
namespace {

struct Arms {
    float longArm = 0;
    float shortArm = 0;
    bool centromere = true;
};

// Magnification 100 at 100 pixels per cm: one pixel is one micrometre.
MeasuringSet cellOf(const std::vector<Arms>& chromosomes)
{
    MeasuringSet set;
    set.Magnification = 100;
    set.ImageResolution = 100;
    for (std::size_t i = 0; i < chromosomes.size(); ++i) {
        ChromosomeRecord& record = set.Chromosomes[i + 1];
        record.CentromereMarked = chromosomes[i].centromere ? 1 : 0;
        record.LongEu = chromosomes[i].longArm;
        record.ShortEu = chromosomes[i].shortArm;
        record.TotalLength = chromosomes[i].longArm + chromosomes[i].shortArm;
    }
    set.ChromosomeNumber = static_cast<int>(chromosomes.size()) + 1;
    set.ChromosomeDone = true;
    return set;
}

std::vector<std::vector<int>> chromosomesOf(const std::vector<SuggestedGroup>& groups)
{
    std::vector<std::vector<int>> members;
    for (const SuggestedGroup& g : groups)
        members.push_back(g.chromosomes);
    return members;
}

// Two pairs whose homologues differ in length more than the pairs do: by rank the longest
// of each pair come first (1 at 100, 2 at 95, 3 at 90, 4 at 85), but 1 and 3 share CI 45
// and 2 and 4 CI 25.
MeasuringSet condensedUnevenly()
{
    return cellOf({{55, 45}, {71.25f, 23.75f}, {49.5f, 40.5f}, {63.75f, 21.25f}});
}

TEST(HomologueMatching, PairsByCentromereWhereConsecutiveRanksGoWrong)
{
    const MeasuringSet set = condensedUnevenly();
    EXPECT_EQ(consecutiveRanks(set, 2), (HomologuePairing{{1, 2}, {3, 4}}));

    const std::vector<SuggestedGroup> suggested = suggestPairing(pairingCandidates(set), 2);
    EXPECT_EQ(chromosomesOf(suggested), (std::vector<std::vector<int>>{{1, 3}, {2, 4}}));
    // Equal CIs: only the length counts, (10 / 95 / 0.1)^2 and (10 / 90 / 0.1)^2.
    const double cost = std::pow(10.0 / 95 / 0.1, 2);
    ASSERT_TRUE(suggested[0].cost && suggested[1].cost);
    EXPECT_NEAR(*suggested[0].cost, cost, 1e-9);
    EXPECT_NEAR(*suggested[1].cost, std::pow(10.0 / 90 / 0.1, 2), 1e-9);

    // The pairing analysed: groups by mean length (95 and 90), arms averaged over homologues.
    const CellKaryotype paired = analyseCell(set, "p.kgx", 2, {HomologuePairing{{4, 2}, {3, 1}}, {}});
    EXPECT_TRUE(paired.paired);
    ASSERT_EQ(paired.groups.size(), 2u);
    EXPECT_EQ(paired.groups[0].chromosomes, (std::vector<int>{1, 3}));
    EXPECT_EQ(paired.groups[0].ranks, (std::vector<int>{1, 3}));
    EXPECT_EQ(paired.groups[1].chromosomes, (std::vector<int>{2, 4}));
    EXPECT_EQ(paired.groups[1].firstRank, 2);
    EXPECT_EQ(paired.groups[1].lastRank, 4);
    EXPECT_DOUBLE_EQ(paired.groups[0].CI.value(), 45);
    EXPECT_DOUBLE_EQ(paired.groups[1].CI.value(), 25);
    EXPECT_NEAR(paired.groups[0].cost.value(), cost, 1e-9);
    EXPECT_EQ(paired.formula, "2n = 4 = 2m + 2sm");
    EXPECT_TRUE(paired.remainderNote.empty());

    // Consecutive ranks mix the classes: each group's cost shows it.
    const CellKaryotype automatic = analyseCell(set, "p.kgx", 2);
    EXPECT_FALSE(automatic.paired);
    EXPECT_GT(automatic.groups[0].cost.value(), 10 * cost);
}

TEST(HomologueMatching, PairingOfUnequalGroupsIsAnalysedAndNoted)
{
    const MeasuringSet set = condensedUnevenly();
    const CellKaryotype cell = analyseCell(set, "p.kgx", 2, {HomologuePairing{{2}, {1, 3, 4}}, {}});
    ASSERT_EQ(cell.groups.size(), 2u);
    EXPECT_EQ(cell.groups[0].chromosomes, (std::vector<int>{2})); // 95 before the mean 91.67
    EXPECT_FALSE(cell.groups[0].cost.has_value());
    EXPECT_EQ(cell.remainderNote, "Group 1 has 1 chromosome, group 2 has 3 chromosomes, not 2.");
    EXPECT_EQ(cell.formula, "2n = 4 = 3m + 1sm");
}

// The exact optimum against every perfect matching, on random cells of up to 11
// chromosomes (the odd ones with one left over).
double bruteForce(const std::vector<std::vector<double>>& cost, std::vector<bool>& used)
{
    const std::size_t n = cost.size();
    std::size_t first = 0;
    while (first < n && used[first])
        ++first;
    if (first == n)
        return 0;
    used[first] = true;
    const std::size_t left = static_cast<std::size_t>(std::count(used.begin(), used.end(), false));
    double best = std::numeric_limits<double>::infinity();
    if (left % 2 == 0) // an odd remainder: `first` may be the one left alone
        best = bruteForce(cost, used);
    for (std::size_t j = first + 1; j < n; ++j) {
        if (used[j])
            continue;
        used[j] = true;
        best = std::min(best, cost[first][j] + bruteForce(cost, used));
        used[j] = false;
    }
    used[first] = false;
    return best;
}

TEST(HomologueMatching, MatchingIsOptimal)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> length(40, 100), index(5, 50);
    for (int trial = 0; trial < 60; ++trial) {
        const std::size_t n = 2 + static_cast<std::size_t>(trial % 10);
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << n << " chromosomes");
        std::vector<PairingCandidate> candidates;
        for (std::size_t i = 0; i < n; ++i)
            candidates.push_back({static_cast<int>(i) + 1, length(random), index(random), {}});
        std::vector<std::vector<double>> cost(n, std::vector<double>(n, 0));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                cost[i][j] = pairingCost(candidates[i], candidates[j]);
        std::vector<bool> used(n, false);
        const double best = bruteForce(cost, used);

        const std::vector<SuggestedGroup> suggested = suggestPairing(candidates, 2);
        double total = 0;
        std::vector<int> seen;
        for (const SuggestedGroup& g : suggested) {
            ASSERT_LE(g.chromosomes.size(), 2u);
            total += g.cost.value_or(0);
            seen.insert(seen.end(), g.chromosomes.begin(), g.chromosomes.end());
        }
        std::sort(seen.begin(), seen.end());
        ASSERT_EQ(seen.size(), n);
        EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(suggested.size(), (n + 1) / 2);
        EXPECT_NEAR(total, best, 1e-9 * (1 + best));
    }
}

TEST(HomologueMatching, TriplesSwapIntoPlace)
{
    // Lengths 100 .. 60 interleave three classes: CI 45 for 1, 4, 6; 30 for 2, 5, 8; 15 for 3, 7, 9.
    std::vector<PairingCandidate> candidates;
    const double CI[] = {45, 30, 15, 45, 30, 45, 15, 30, 15};
    for (int i = 0; i < 9; ++i)
        candidates.push_back({i + 1, 100.0 - 5 * i, CI[i], {}});
    EXPECT_EQ(chromosomesOf(suggestPairing(candidates, 3)),
              (std::vector<std::vector<int>>{{1, 4, 6}, {2, 5, 8}, {3, 7, 9}}));
    // Ploidy 1 leaves everyone alone, without a cost.
    const std::vector<SuggestedGroup> alone = suggestPairing(candidates, 1);
    ASSERT_EQ(alone.size(), 9u);
    EXPECT_FALSE(alone[0].cost.has_value());
}

std::vector<double> banded(std::vector<int> pattern, std::size_t samplesPerBand)
{
    std::vector<double> profile;
    for (const int level : pattern)
        profile.insert(profile.end(), samplesPerBand, level);
    return profile;
}

TEST(HomologueMatching, ProfilesTellApartPairsOfEqualShape)
{
    // Four chromosomes alike in length and CI; the bands alone say 1 goes with 4, 2 with 3,
    // although the strips differ in length (resampled) and 4 is upside down (CI 46 lets it be).
    const std::vector<int> one{1, 1, 0, 1, 0, 0, 0, 1, 0, 0}, other{0, 1, 0, 0, 1, 1, 0, 1, 1, 0};
    const std::vector<double> first = banded(one, 6);
    const std::vector<double> second = banded(other, 6);
    std::vector<double> flipped = banded(one, 5);
    std::reverse(flipped.begin(), flipped.end());
    std::vector<PairingCandidate> candidates{
        {1, 80, 46, first}, {2, 80, 46, second}, {3, 80, 46, banded(other, 7)}, {4, 80, 46, flipped}};
    EXPECT_EQ(chromosomesOf(suggestPairing(candidates, 2)), (std::vector<std::vector<int>>{{1, 4}, {2, 3}}));
    EXPECT_NEAR(pairingCost(candidates[1], candidates[2]), 0, 0.05);
    // Reversed only where the short arm is in doubt: at CI 30 the flipped strip no longer matches.
    candidates[0].CI = candidates[3].CI = 30;
    EXPECT_GT(pairingCost(candidates[0], candidates[3]), 10);
    // A flat profile has no correlation: the term is left out.
    candidates[0].profile.assign(20, 3);
    EXPECT_DOUBLE_EQ(pairingCost(candidates[0], candidates[3]), 0);
}

TEST(HomologuePairing, MismatchNamesTheReason)
{
    const MeasuringSet set = cellOf({{55, 45}, {71.25f, 23.75f}, {10, 0, false}, {49.5f, 40.5f}});
    const std::map<int, std::uint32_t> fingerprints = measurementFingerprints(set);
    EXPECT_EQ(fingerprints.size(), 3u);
    std::map<int, std::uint32_t> remeasured = fingerprints;
    remeasured[2] ^= 1;
    struct Case {
        SavedPairing pairing;
        std::string reason;
    };
    const Case cases[] = {
        {{{{1, 4}, {2}}, fingerprints}, ""},
        {{{{4, 1}, {2}}, {}}, ""},
        {{{{1, 4}, {2, 5}}, {}}, "chromosome 5 is not in the project (removed?)"},
        {{{{1, 4}, {0, 2}}, {}}, "chromosome 0 is not in the project (removed?)"},
        {{{{1, 4}, {2, 3}}, {}}, "chromosome 3 has no centromere, so it belongs to no group"},
        {{{{1, 4}, {2, 4}}, {}}, "chromosome 4 is in the pairing twice"},
        {{{{1, 4}}, {}}, "chromosome 2 is in no group (added since?)"},
        {{{{1, 4}, {2}}, remeasured}, "chromosome 2 was measured anew since the pairing was made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(pairingMismatch(set, c.pairing), c.reason);
    }
    EXPECT_THROW(analyseCell(set, "m.kgx", 2, {HomologuePairing{{1, 4}}, {}}), KaryotypeError);

    // The fingerprint follows every arm and the centromere.
    const std::uint32_t before = measurementFingerprint(set.Chromosomes[1]);
    const std::vector<std::function<void(ChromosomeRecord&)>> changes{
        [](ChromosomeRecord& r) { r.ShortEu += 0.5f; }, [](ChromosomeRecord& r) { r.ShortHet = 1; },
        [](ChromosomeRecord& r) { r.LongEu -= 0.5f; }, [](ChromosomeRecord& r) { r.LongHet = 1; },
        [](ChromosomeRecord& r) { r.CentromereMarked = 0; }};
    for (const auto& change : changes) {
        ChromosomeRecord record = set.Chromosomes[1];
        change(record);
        EXPECT_NE(measurementFingerprint(record), before);
    }
}

} // namespace
} // namespace kg
