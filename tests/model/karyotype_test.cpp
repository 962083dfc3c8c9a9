#include "model/karyotype.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kg {
namespace {

constexpr double tolerance = 1e-9;

// One finished chromosome as completion files it; without a centromere the whole length
// sits in the long arm.
struct Traced {
    float longArm = 0;
    float shortArm = 0;
    bool centromere = true;
};

// A set whose chromosomes are finished in the given (marking) order. Magnification 100 at
// 100 pixels per cm makes one pixel one micrometre.
MeasuringSet cellOf(const std::vector<Traced>& chromosomes, float magnification = 100, float resolution = 100)
{
    MeasuringSet set;
    set.Magnification = magnification;
    set.ImageResolution = resolution;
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

double index(const CellKaryotype& cell, KaryotypeIndex which)
{
    const std::optional<double>& value = cell.indices[static_cast<std::size_t>(which)];
    EXPECT_TRUE(value.has_value()) << karyotypeIndexDefinitions()[static_cast<std::size_t>(which)].name;
    return value.value_or(NAN);
}

std::vector<std::size_t> groupSizes(const CellKaryotype& cell)
{
    std::vector<std::size_t> sizes;
    for (const HomologueGroup& g : cell.groups)
        sizes.push_back(g.chromosomes.size());
    return sizes;
}

// Six chromosomes in pairs. Marking order (L, S): 1 (3,1), 2 (7,2), 3 (3,3), 4 (5,2), 5 (3,3),
// 6 (3,1); lengths 4, 9, 6, 7, 6, 4 rank as 2, 4, 3, 5, 1, 6.
//   group 1 = {2, 4}: L = 6, S = 2, C = 8, r = 3 (sm), CI = 25
//   group 2 = {3, 5}: L = 3, S = 3, C = 6, r = 1 (M),  CI = 50
//   group 3 = {1, 6}: L = 3, S = 1, C = 4, r = 3 (sm), CI = 25
// sum L = 12, sum S = 6, sum C = 18, G = 3.
TEST(Karyotype, HandComputedKaryotype)
{
    const CellKaryotype cell =
        analyseCell(cellOf({{3, 1}, {7, 2}, {3, 3}, {5, 2}, {3, 3}, {3, 1}}), "a.kgx", 2);

    ASSERT_EQ(cell.groups.size(), 3u);
    EXPECT_EQ(cell.file, "a.kgx");
    EXPECT_TRUE(cell.excluded.empty());
    EXPECT_TRUE(cell.remainderNote.empty());
    const std::vector<std::vector<int>> members{{2, 4}, {3, 5}, {1, 6}};
    const double L[] = {6, 3, 3}, S[] = {2, 3, 1}, C[] = {8, 6, 4}, CI[] = {25, 50, 25};
    const CentromereClass classes[] = {CentromereClass::sm, CentromereClass::M, CentromereClass::sm};
    for (std::size_t g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        const HomologueGroup& group = cell.groups[g];
        EXPECT_EQ(group.chromosomes, members[g]);
        EXPECT_EQ(group.firstRank, static_cast<int>(2 * g + 1));
        EXPECT_EQ(group.lastRank, static_cast<int>(2 * g + 2));
        EXPECT_DOUBLE_EQ(group.L, L[g]);
        EXPECT_DOUBLE_EQ(group.S, S[g]);
        EXPECT_DOUBLE_EQ(group.C, C[g]);
        EXPECT_DOUBLE_EQ(group.r.value(), L[g] / S[g]);
        EXPECT_DOUBLE_EQ(group.CI.value(), CI[g]);
        EXPECT_DOUBLE_EQ(group.RL, 100 * C[g] / 18); // 44.44, 33.33, 22.22
        EXPECT_EQ(group.centromereClass, classes[g]);
    }
    EXPECT_EQ(cell.formula, "2n = 6 = 2M + 4sm");

    // TF = 100 * 6 / 18; AsK = 100 * 12 / 18; Syi = 100 * (6/3) / (12/3) = 50.
    EXPECT_NEAR(index(cell, KaryotypeIndex::TF), 100.0 / 3, tolerance);
    EXPECT_NEAR(index(cell, KaryotypeIndex::AsK), 200.0 / 3, tolerance);
    EXPECT_NEAR(index(cell, KaryotypeIndex::Syi), 50, tolerance);
    // Rec: the longest (8) left out, 100 * (6/8 + 4/8) / 2 = 62.5.
    EXPECT_NEAR(index(cell, KaryotypeIndex::Rec), 62.5, tolerance);
    // A1 = 1 - (2/6 + 3/3 + 1/3) / 3 = 4/9.
    EXPECT_NEAR(index(cell, KaryotypeIndex::A1), 4.0 / 9, tolerance);
    // C = 8, 6, 4: mean 6, sd = sqrt((4 + 0 + 4) / 2) = 2, A2 = 2/6, CVCL = 33.33.
    EXPECT_NEAR(index(cell, KaryotypeIndex::A2), 1.0 / 3, tolerance);
    EXPECT_NEAR(index(cell, KaryotypeIndex::CVCL), 100.0 / 3, tolerance);
    // CI = 25, 50, 25: mean 100/3, sd = sqrt(625/3) = 25/sqrt(3), CVCI = 25 sqrt(3) = 43.30.
    EXPECT_NEAR(index(cell, KaryotypeIndex::CVCI), 25 * std::sqrt(3.0), tolerance);
    // AI = 33.33 * 43.30 / 100 = 25 sqrt(3) / 3.
    EXPECT_NEAR(index(cell, KaryotypeIndex::AI), 25 * std::sqrt(3.0) / 3, tolerance);
    // A = (4/8 + 0/6 + 2/4) / 3 = 1/3; MCA = 33.33.
    EXPECT_NEAR(index(cell, KaryotypeIndex::A), 1.0 / 3, tolerance);
    EXPECT_NEAR(index(cell, KaryotypeIndex::MCA), 100.0 / 3, tolerance);
    // Two of three groups have r > 2 (P = 0.67 -> 3); longest / shortest = 8/4 = 2 -> B.
    EXPECT_EQ(cell.stebbins, "3B");
}

// One chromosome a cell, so r is the chromosome's own arm ratio. 3x magnification at 7 pixels
// per cm turns 17 and 10 pixels into micrometres whose quotient is no longer exactly 1.7: the
// class must follow the ratio as measured.
TEST(Karyotype, CentromereClassBoundaries)
{
    struct Case {
        Traced chromosome;
        CentromereClass expected;
    };
    const Case cases[] = {
        {{10, 10}, CentromereClass::M},
        {{11, 10}, CentromereClass::m},
        {{17, 10}, CentromereClass::m},
        {{17.5f, 10}, CentromereClass::sm},
        {{30, 10}, CentromereClass::sm},
        {{31, 10}, CentromereClass::st},
        {{70, 10}, CentromereClass::st},
        {{71, 10}, CentromereClass::t},
        {{10, 0}, CentromereClass::T},
        // A short arm filed longer than the long one: the longer is L, so r = 3, not 1/3.
        {{10, 30}, CentromereClass::sm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chromosome.longArm << " / " << c.chromosome.shortArm);
        const CellKaryotype cell = analyseCell(cellOf({c.chromosome}, 3, 7), "c.kgx", 1);
        ASSERT_EQ(cell.groups.size(), 1u);
        EXPECT_EQ(cell.groups[0].centromereClass, c.expected);
        EXPECT_EQ(cell.formula, "2n = 1 = 1" + std::string(classText(c.expected)));
    }
    const CellKaryotype telocentric = analyseCell(cellOf({{10, 0}}), "t.kgx", 1);
    EXPECT_FALSE(telocentric.groups[0].r.has_value());
    EXPECT_DOUBLE_EQ(telocentric.groups[0].CI.value(), 0);
}

TEST(Karyotype, GroupsOfThePloidyWithASmallerLastGroup)
{
    struct Case {
        int chromosomes;
        int ploidy;
        std::vector<std::size_t> sizes;
        std::string note;
    };
    const Case cases[] = {
        {4, 2, {2, 2}, ""},
        {5, 2, {2, 2, 1}, "The last group has 1 chromosome, not 2."},
        {7, 3, {3, 3, 1}, "The last group has 1 chromosome, not 3."},
        {8, 3, {3, 3, 2}, "The last group has 2 chromosomes, not 3."},
        {3, 1, {1, 1, 1}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chromosomes << " at ploidy " << c.ploidy);
        std::vector<Traced> traced;
        for (int i = 1; i <= c.chromosomes; ++i) // r = 2; shortest first, so rank reverses marking
            traced.push_back({static_cast<float>(2 * i), static_cast<float>(i)});
        const CellKaryotype cell = analyseCell(cellOf(traced), "g.kgx", c.ploidy);
        EXPECT_EQ(groupSizes(cell), c.sizes);
        EXPECT_EQ(cell.remainderNote, c.note);
        EXPECT_EQ(cell.formula,
                  "2n = " + std::to_string(c.chromosomes) + " = " + std::to_string(c.chromosomes) + "sm");
        const HomologueGroup& last = cell.groups.back();
        EXPECT_EQ(last.lastRank, c.chromosomes);
        EXPECT_EQ(last.firstRank, c.chromosomes - static_cast<int>(c.sizes.back()) + 1);
        EXPECT_EQ(last.chromosomes.back(), 1); // the shortest, marked first
    }
    // The last pair at ploidy 3 of 8: ranks 7 and 8 are chromosomes 2 and 1, L = (4 + 2) / 2.
    const CellKaryotype cell =
        analyseCell(cellOf({{2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}, {12, 6}, {14, 7}, {16, 8}}), "g.kgx", 3);
    EXPECT_EQ(cell.groups.back().chromosomes, (std::vector<int>{2, 1}));
    EXPECT_DOUBLE_EQ(cell.groups.back().L, 3);
    EXPECT_DOUBLE_EQ(cell.groups.back().S, 1.5);
}

TEST(Karyotype, ChromosomesWithoutACentromereAreLeftOut)
{
    // Chromosome 2 is the longest but has no centromere; 4 neither.
    const CellKaryotype cell =
        analyseCell(cellOf({{4, 4}, {50, 0, false}, {9, 3}, {6, 0, false}, {4, 1}}), "x.kgx", 1);
    EXPECT_EQ(cell.excluded, (std::vector<int>{2, 4}));
    ASSERT_EQ(cell.groups.size(), 3u);
    EXPECT_EQ(cell.groups[0].chromosomes, (std::vector<int>{3}));
    EXPECT_EQ(cell.groups[0].firstRank, 1);
    EXPECT_EQ(cell.groups[2].lastRank, 3);
    // RL over the included only: 12, 8 and 5 of 25.
    EXPECT_DOUBLE_EQ(cell.groups[0].RL, 48);
    EXPECT_DOUBLE_EQ(cell.groups[1].RL, 32);
    EXPECT_EQ(cell.formula, "2n = 3 = 1M + 1sm + 1st");
}

TEST(Karyotype, RanksACopyOfAnUnrankedSetAndKeepsARankedOne)
{
    MeasuringSet set = cellOf({{2, 1}, {8, 4}, {4, 2}});
    EXPECT_EQ(analyseCell(set, "r.kgx", 1).groups[0].chromosomes, (std::vector<int>{2}));
    EXPECT_FALSE(set.Ranked);

    // A ranked set's order is taken as it stands.
    set.Ranked = true;
    set.RankOrder[1] = 3;
    set.RankOrder[2] = 2;
    set.RankOrder[3] = 1;
    EXPECT_EQ(analyseCell(set, "r.kgx", 1).groups[0].chromosomes, (std::vector<int>{3}));
}

TEST(Karyotype, LengthsInMicrometres)
{
    // 1000x at 50 pixels per cm: a pixel is 10000 / 50000 = 0.2 micrometres.
    const MeasuringSet set = cellOf({{15, 5}}, 1000, 50);
    EXPECT_DOUBLE_EQ(micrometres(set, 10), 2);
    const HomologueGroup group = analyseCell(set, "u.kgx", 1).groups[0];
    EXPECT_DOUBLE_EQ(group.L, 3);
    EXPECT_DOUBLE_EQ(group.S, 1);
    EXPECT_DOUBLE_EQ(group.C, 4);
    EXPECT_DOUBLE_EQ(group.r.value(), 3);
    EXPECT_DOUBLE_EQ(group.RL, 100);
}

TEST(Karyotype, RefusesASetWithoutMagnificationOrResolutionAndAPloidyBelowOne)
{
    struct Case {
        float magnification;
        float resolution;
        std::string message;
    };
    const Case cases[] = {
        {-1, 100, "The project has no magnification."},
        {0, 100, "The project has no magnification."},
        {100, 0, "The project has no image resolution."},
        {-1, 0, "The project has no magnification and no image resolution."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const MeasuringSet set = cellOf({{3, 1}}, c.magnification, c.resolution);
        try {
            analyseCell(set, "m.kgx", 2);
            ADD_FAILURE() << "analysed";
        } catch (const KaryotypeError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
        EXPECT_THROW(micrometres(set, 1), KaryotypeError);
    }
    EXPECT_THROW(analyseCell(cellOf({{3, 1}}), "p.kgx", 0), KaryotypeError);
}

TEST(Karyotype, IndicesAbsentWithTooFewGroupsOrAZeroDivisor)
{
    // One telocentric group: nothing varies across groups, and S / L is still defined.
    const CellKaryotype one = analyseCell(cellOf({{10, 0}}), "o.kgx", 1);
    for (const KaryotypeIndex absent : {KaryotypeIndex::Rec, KaryotypeIndex::A2, KaryotypeIndex::CVCL,
                                        KaryotypeIndex::CVCI, KaryotypeIndex::AI})
        EXPECT_FALSE(one.indices[static_cast<std::size_t>(absent)].has_value())
            << karyotypeIndexDefinitions()[static_cast<std::size_t>(absent)].name;
    EXPECT_DOUBLE_EQ(index(one, KaryotypeIndex::TF), 0);
    EXPECT_DOUBLE_EQ(index(one, KaryotypeIndex::Syi), 0);
    EXPECT_DOUBLE_EQ(index(one, KaryotypeIndex::A1), 1);
    EXPECT_DOUBLE_EQ(index(one, KaryotypeIndex::MCA), 100);
    EXPECT_EQ(one.stebbins, "4A"); // no short arm counts as r > 2
    EXPECT_EQ(one.formula, "2n = 1 = 1T");

    // A chromosome of no length: every quotient by its L or C is absent, never NaN.
    const CellKaryotype empty = analyseCell(cellOf({{0, 0}, {0, 0}}), "z.kgx", 1);
    for (const std::optional<double>& value : empty.indices)
        EXPECT_FALSE(value.has_value());
    EXPECT_FALSE(empty.groups[0].CI.has_value());

    const CellKaryotype none = analyseCell(cellOf({{5, 0, false}}), "n.kgx", 2);
    EXPECT_TRUE(none.groups.empty());
    EXPECT_EQ(none.formula, "2n = 0");
    EXPECT_EQ(none.stebbins, "");
    EXPECT_TRUE(none.remainderNote.empty());
    for (const std::optional<double>& value : none.indices)
        EXPECT_FALSE(value.has_value());
}

TEST(Karyotype, StebbinsClassBoundaries)
{
    // One chromosome a group: r > 2 decides the digit, longest / shortest C the letter.
    struct Case {
        std::vector<Traced> chromosomes;
        std::string expected;
    };
    const Case cases[] = {
        {{{4, 2}, {2, 1}}, "1B"},                 // r = 2 is not above 2; C = 6 / 3 = 2 is already B
        {{{5, 2}, {2, 1}}, "2B"},                 // r = 2.5, 2: P = 0.5
        {{{5, 2}, {5, 2}, {2, 1}}, "3B"},         // P = 2/3; 7 / 3
        {{{5, 2}, {5, 2}, {2, 1}, {2, 1}}, "2B"}, // P = 2/4
        {{{9, 1}, {5, 0}}, "4B"},                 // no short arm counts as r > 2; 10 / 5
        {{{9, 1}, {7, 0}}, "4A"},                 // 10 / 7 below 2
        {{{6, 2}, {1.5f, 0.5f}}, "4B"},           // 8 / 2 = 4 is still B
        {{{7, 2}, {1.5f, 0.5f}}, "4C"},           // 9 / 2 above 4
        {{{3, 2}, {2, 1}}, "1A"},                 // r = 1.5, 2; 5 / 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(analyseCell(cellOf(c.chromosomes), "s.kgx", 1).stebbins, c.expected);
    }
}

// Cell a (ploidy 1): (6,2), (3,1) -> C = 8, 4; RL = 66.67, 33.33; r = 3, 3; CI = 25, 25.
// Cell b: (9,3), (2,0) -> C = 12, 2; RL = 85.71, 14.29; r = 3, none; CI = 25, 0.
TEST(SummariseCells, MeansAndDeviationsAcrossCells)
{
    const std::vector<CellKaryotype> cells{analyseCell(cellOf({{6, 2}, {3, 1}}), "a.kgx", 1),
                                           analyseCell(cellOf({{9, 3}, {2, 0}}), "b.kgx", 1)};
    const CellsSummary summary = summariseCells(cells);
    ASSERT_EQ(summary.groups.size(), 2u);
    const GroupAcrossCells& first = summary.groups[0];
    const GroupAcrossCells& second = summary.groups[1];
    // C: (8 + 12) / 2 = 10, sd = sqrt(2 * 2^2 / 1) = sqrt(8); (4 + 2) / 2 = 3, sd = sqrt(2).
    EXPECT_DOUBLE_EQ(first.C.mean.value(), 10);
    EXPECT_NEAR(first.C.sd.value(), std::sqrt(8.0), tolerance);
    EXPECT_DOUBLE_EQ(second.C.mean.value(), 3);
    EXPECT_NEAR(second.C.sd.value(), std::sqrt(2.0), tolerance);
    // RL: (200/3 + 600/7) / 2, sd = |200/3 - 600/7| / sqrt(2).
    EXPECT_NEAR(first.RL.mean.value(), (200.0 / 3 + 600.0 / 7) / 2, tolerance);
    EXPECT_NEAR(first.RL.sd.value(), (600.0 / 7 - 200.0 / 3) / std::sqrt(2.0), tolerance);
    // r: 3 and 3 agree; the second group's r exists in one cell only.
    EXPECT_DOUBLE_EQ(first.r.mean.value(), 3);
    EXPECT_DOUBLE_EQ(first.r.sd.value(), 0);
    EXPECT_DOUBLE_EQ(second.r.mean.value(), 3);
    EXPECT_FALSE(second.r.sd.has_value());
    // CI: 25 and 0, mean 12.5, sd = 25 / sqrt(2).
    EXPECT_DOUBLE_EQ(second.CI.mean.value(), 12.5);
    EXPECT_NEAR(second.CI.sd.value(), 25 / std::sqrt(2.0), tolerance);

    // TF: 100 * 3/12 = 25 and 100 * 3/14 = 21.43; A1: 1 - (1/3 + 1/3)/2 = 2/3 and 1 - (1/3 + 0)/2 = 5/6.
    const MeanSd& tf = summary.indices[static_cast<std::size_t>(KaryotypeIndex::TF)];
    EXPECT_NEAR(tf.mean.value(), (25 + 300.0 / 14) / 2, tolerance);
    EXPECT_NEAR(tf.sd.value(), (25 - 300.0 / 14) / std::sqrt(2.0), tolerance);
    const MeanSd& a1 = summary.indices[static_cast<std::size_t>(KaryotypeIndex::A1)];
    EXPECT_NEAR(a1.mean.value(), (2.0 / 3 + 5.0 / 6) / 2, tolerance);
    EXPECT_NEAR(a1.sd.value(), (5.0 / 6 - 2.0 / 3) / std::sqrt(2.0), tolerance);

    // One cell: means are its own values, no deviation.
    const CellsSummary single = summariseCells({cells[0]});
    EXPECT_DOUBLE_EQ(single.groups[0].C.mean.value(), 8);
    EXPECT_FALSE(single.groups[0].C.sd.has_value());
}

TEST(SummariseCells, RefusesCellsWithDifferentGroupCountsAndIgnoresAnEmptyList)
{
    const std::vector<CellKaryotype> cells{analyseCell(cellOf({{6, 2}, {3, 1}, {2, 1}}), "a.kgx", 1),
                                           analyseCell(cellOf({{9, 3}, {2, 1}}), "b.kgx", 1),
                                           analyseCell(cellOf({{5, 3}, {3, 2}, {2, 2}}), "c.kgx", 1)};
    try {
        summariseCells(cells);
        ADD_FAILURE() << "summarised";
    } catch (const KaryotypeError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The cells have different numbers of groups: a.kgx has 3, b.kgx has 2, c.kgx has 3.");
    }

    const CellsSummary empty = summariseCells({});
    EXPECT_TRUE(empty.groups.empty());
    for (const MeanSd& value : empty.indices) {
        EXPECT_FALSE(value.mean.has_value());
        EXPECT_FALSE(value.sd.has_value());
    }
}

TEST(Karyotype, EveryIndexHasADefinitionInItsOwnSlot)
{
    const auto& definitions = karyotypeIndexDefinitions();
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(definitions[i].index), i);
        EXPECT_NE(std::string(definitions[i].formula), "");
        EXPECT_NE(std::string(definitions[i].citation), "");
    }
    EXPECT_STREQ(definitions[0].name, "TF");
    EXPECT_STREQ(definitions[karyotypeIndexCount - 1].name, "MCA");
}

} // namespace
} // namespace kg
