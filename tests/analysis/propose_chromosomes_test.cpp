#include "analysis/polyline.h"
#include "analysis/proposal.h"
#include "drawn_spread.h"
#include "model/measuring_set.h"
#include "spread_drawing.h"
#include "spread_generation.h"
#include "storage/project_file.h"
#include "view/image_loading.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <string>

namespace kg {
namespace {

using test::DrawnChromosome;
using test::DrawnNucleus;
using test::drawnSpread;

double distance(PointF a, PointF b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The proposal whose middle lies within a width of the drawn chromosome's middle; none when none does.
const Proposal* proposalThroughTheMiddleOf(const ProposalResult& result, const DrawnChromosome& c)
{
    const auto on = std::ranges::find_if(result.proposals, [&](const Proposal& p) {
        return distance(pointAlong(p.axis, p.length / 2), c.axisPoint(0.5)) < c.width;
    });
    return on == result.proposals.end() ? nullptr : &*on;
}

// The proposal with either end within `reach` of the drawn chromosome's point `along` its axis.
const Proposal* proposalEndingAt(const ProposalResult& result, const DrawnChromosome& c, double along,
                                 double reach)
{
    const auto on = std::ranges::find_if(result.proposals, [&](const Proposal& p) {
        return std::min(distance(p.axis.front(), c.axisPoint(along)),
                        distance(p.axis.back(), c.axisPoint(along))) < reach;
    });
    return on == result.proposals.end() ? nullptr : &*on;
}

// A generated chromosome's true axis, from tip to tip.
Polyline trueAxis(const spread::TrueChromosome& truth)
{
    Polyline axis;
    for (const spread::AxisPoint point : truth.axis)
        axis.push_back({point.x, point.y});
    return axis;
}

// The proposal whose axis lies within a quarter of the true width of the true one; none when none does.
const Proposal* proposalOnTruth(const ProposalResult& result, const spread::TrueChromosome& truth)
{
    const Polyline axis = trueAxis(truth);
    const auto on = std::ranges::find_if(
        result.proposals, [&](const Proposal& p) { return axisDistance(p.axis, axis) < truth.width / 4; });
    return on == result.proposals.end() ? nullptr : &*on;
}

// That a proposal lies on the generated chromosome, with its length within 2 % of the true one.
void expectProposedWithItsLength(const ProposalResult& result, const spread::TrueChromosome& truth)
{
    const Proposal* on = proposalOnTruth(result, truth);
    ASSERT_NE(on, nullptr);
    EXPECT_NEAR(on->length, truth.length, 0.02 * truth.length);
}

struct DrawnCase {
    const char* name;
    DrawnChromosome chromosome;
    bool fluorescence;
    QImage::Format format;
};

class ProposeDrawnChromosome : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(ProposeDrawnChromosome, ReachesBothTipsWithTheLengthAndCentromere)
{
    const DrawnCase& drawn = GetParam();
    const DrawnChromosome& c = drawn.chromosome;
    const QImage image = drawnSpread(480, 360, {c}, {}, drawn.fluorescence).convertToFormat(drawn.format);
    const ProposalResult result = proposeChromosomes(image, {});
    ASSERT_EQ(result.proposals.size(), 1u);
    const Proposal& p = result.proposals.front();

    EXPECT_NEAR(p.length, c.length, 0.02 * c.length);
    // The first tip is the short arm's. A tip continues the axis straight, so on a bend it lies a
    // little inside the curve.
    EXPECT_LT(distance(p.axis.front(), c.axisPoint(0)), 0.2 * c.width);
    EXPECT_LT(distance(p.axis.back(), c.axisPoint(1)), 0.2 * c.width);
    ASSERT_TRUE(p.centromere.has_value());
    EXPECT_NEAR(p.centromereAt, c.centromere * c.length, std::max(3.0, 0.05 * c.length));
    EXPECT_LT(distance(*p.centromere, c.axisPoint(c.centromere)), 3.0);
    EXPECT_NEAR(p.width, c.width, 0.2 * c.width);
    EXPECT_GT(p.confidence, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Drawn, ProposeDrawnChromosome,
    ::testing::Values(
        DrawnCase{"straight", {{120, 200}, -20, 0, 220, 16, 0.38}, false, QImage::Format_Grayscale8},
        DrawnCase{"bent", {{150, 260}, -80, 150, 260, 18, 0.3}, false, QImage::Format_Grayscale8},
        DrawnCase{"small", {{200, 180}, 30, 0, 60, 14, 0.4}, false, QImage::Format_Indexed8},
        DrawnCase{"fluorescence", {{100, 100}, 35, -40, 180, 15, 0.45}, true, QImage::Format_Grayscale8},
        DrawnCase{"colour", {{120, 200}, -20, 20, 200, 16, 0.35}, false, QImage::Format_RGB32},
        DrawnCase{"grey16", {{120, 200}, -20, 20, 200, 16, 0.35}, true, QImage::Format_Grayscale16}),
    [](const ::testing::TestParamInfo<DrawnCase>& info) { return std::string(info.param.name); });

TEST(ProposeChromosomes, ProposesNothingOnAnEmptyFieldOrANucleus)
{
    EXPECT_TRUE(proposeChromosomes(drawnSpread(400, 300, {}), {}).proposals.empty());
    EXPECT_TRUE(proposeChromosomes(drawnSpread(400, 300, {}, {}, true), {}, Polarity::Fluorescence)
                    .proposals.empty());
    EXPECT_TRUE(proposeChromosomes(QImage(), {}).proposals.empty());

    const DrawnChromosome c{{60, 250}, 0, 10, 160, 16, 0.4};
    const ProposalResult beside = proposeChromosomes(drawnSpread(500, 400, {c}, {{{330, 140}, 80}}), {});
    ASSERT_EQ(beside.proposals.size(), 1u);
    EXPECT_NEAR(beside.proposals.front().length, c.length, 0.02 * c.length);
}

TEST(ProposeChromosomes, TwoChromosomesCrossingAsAnXGiveTwoAxesStraightThroughTheOverlap)
{
    const DrawnChromosome first{{100, 120}, 30, 0, 200, 16, 0.4};
    const DrawnChromosome second{{150, 260}, -60, 10, 180, 16, 0.3};
    const ProposalResult result = proposeChromosomes(drawnSpread(480, 400, {first, second}), {});
    ASSERT_EQ(result.proposals.size(), 2u);
    for (const DrawnChromosome& c : {first, second}) {
        const Proposal* on = proposalEndingAt(result, c, 0, 4);
        ASSERT_NE(on, nullptr);
        EXPECT_NEAR(on->length, c.length, 0.02 * c.length);
        EXPECT_LT(
            std::min(distance(on->axis.front(), c.axisPoint(1)), distance(on->axis.back(), c.axisPoint(1))),
            4);
    }
}

TEST(ProposeChromosomes, SmallChromosomesCrossingInASpreadOfWideOnesGiveTwoAxes)
{
    // The spread's typical width is the wide ones'; the X's arms are measured against its own.
    const DrawnChromosome first{{70, 208}, 35, 0, 40, 6, 0.4};
    const DrawnChromosome second{{72, 228}, -35, 0, 36, 6, 0.3};
    std::vector<DrawnChromosome> chromosomes{first, second};
    for (int k = 0; k < 4; ++k)
        chromosomes.push_back({{200.0 + 60 * k, 80}, 90, 0, 240, 18, 0.4});
    const ProposalResult result = proposeChromosomes(drawnSpread(480, 360, chromosomes), {});
    for (const DrawnChromosome& c : {first, second}) {
        const Proposal* on = proposalEndingAt(result, c, 0, 3);
        ASSERT_NE(on, nullptr);
        EXPECT_NEAR(on->length, c.length, 0.05 * c.length);
        EXPECT_LT(
            std::min(distance(on->axis.front(), c.axisPoint(1)), distance(on->axis.back(), c.axisPoint(1))),
            3);
    }
}

TEST(ProposeChromosomes, TwoBentChromosomesCrossingWhereTheyBendGiveAxesThatRunOnThroughTheOverlap)
{
    // Each bends so much that the wrong pairing of the X's arms turns less in all than the right one.
    const DrawnChromosome first{{90, 330}, -20, -120, 300, 18, 0.4};
    const PointF middle = first.axisPoint(0.5);
    const DrawnChromosome second{{middle.x - 110, middle.y - 40}, 10, 100, 240, 18, 0.3};
    const ProposalResult result = proposeChromosomes(drawnSpread(520, 440, {first, second}), {});
    ASSERT_EQ(result.proposals.size(), 2u);
    for (const DrawnChromosome& c : {first, second}) {
        const Proposal* on = proposalEndingAt(result, c, 0, 0.3 * c.width);
        ASSERT_NE(on, nullptr);
        EXPECT_NEAR(on->length, c.length, 0.02 * c.length);
        for (const double along : {0.3, 0.4, 0.5, 0.6, 0.7})
            EXPECT_LT(distanceTo(on->axis, c.axisPoint(along)), 0.2 * c.width) << along;
    }
}

TEST(ProposeChromosomes, AChromosomeOutOfFocusEndsAtItsTipsNotBeyond)
{
    // Blur spreads the tips' rise over a longer way: the level a tip halves is looked for far
    // enough inside it.
    struct Focus {
        double sigma, width;
    };
    for (const Focus& focus : {Focus{2.0, 10}, Focus{2.5, 14}}) {
        const DrawnChromosome c{{100, 150}, 20, 0, 6 * focus.width, focus.width, 0.4};
        const ProposalResult result =
            proposeChromosomes(test::blurred(drawnSpread(300, 300, {c}), focus.sigma), {});
        ASSERT_EQ(result.proposals.size(), 1u) << focus.sigma;
        EXPECT_NEAR(result.proposals.front().length, c.length, std::max(1.5, 0.02 * c.length)) << focus.sigma;
    }
}

TEST(ProposeChromosomes, AChromosomeCrossingAnotherNearItsTipIsProposedWithItsShortArm)
{
    // Its tip lies a width and a half beyond the other's axis: the arm left beyond the overlap is
    // short, but an arm of an X all the same, not the end of a T's stem.
    const DrawnChromosome first{{100, 200}, 0, 0, 220, 16, 0.4};
    const PointF middle = first.axisPoint(0.5);
    const DrawnChromosome second{{middle.x, middle.y + 160 - 1.4 * 16}, -90, 0, 160, 16, 0.35};
    const ProposalResult result = proposeChromosomes(drawnSpread(480, 420, {first, second}), {});
    ASSERT_EQ(result.proposals.size(), 2u);
    for (const DrawnChromosome& c : {first, second}) {
        const Proposal* on = proposalEndingAt(result, c, 0, 0.3 * c.width);
        ASSERT_NE(on, nullptr);
        EXPECT_NEAR(on->length, c.length, 0.02 * c.length);
        EXPECT_LT(
            std::min(distance(on->axis.front(), c.axisPoint(1)), distance(on->axis.back(), c.axisPoint(1))),
            0.3 * c.width);
    }
}

TEST(ProposeChromosomes, AnXWhosePairingIsOnlyNarrowlyTheStraightestGivesBothAxes)
{
    // Two chromosomes of this generated fluorescence spread cross others where both pairings of
    // the arms run on fairly straight; the right one deviates three quarters as much as the other.
    const spread::GeneratedSpread generated = spread::generateSpread(13010, "fluorescence");
    const ProposalResult result = proposeChromosomes(spread::drawSpread(generated), {});
    for (const std::size_t index : {12u, 23u}) {
        SCOPED_TRACE(index);
        expectProposedWithItsLength(result, generated.chromosomes[index]);
    }
}

// A chromosome of a generated spread, by its seed, condition and index.
struct GeneratedChromosome {
    unsigned long long seed;
    const char* condition;
    int index;
};

std::string chromosomeName(const ::testing::TestParamInfo<GeneratedChromosome>& info)
{
    return "seed" + std::to_string(info.param.seed) + "_" + std::to_string(info.param.index);
}

class ProposeGeneratedCrossing : public ::testing::TestWithParam<GeneratedChromosome> {};

TEST_P(ProposeGeneratedCrossing, IsProposedWholeInItsSpread)
{
    const spread::GeneratedSpread generated = spread::generateSpread(GetParam().seed, GetParam().condition);
    const ProposalResult result = proposeChromosomes(spread::drawSpread(generated), {});
    const spread::TrueChromosome& truth = generated.chromosomes[static_cast<std::size_t>(GetParam().index)];
    ASSERT_TRUE(truth.crossing);
    expectProposedWithItsLength(result, truth);
}

// Chromosomes crossing at shallow angles: beyond the overlap two arms' skeletons run as one, and one
// arm branches off only near its tip. Taken for a T, the crossing chromosome lost the arm beyond the
// other.
INSTANTIATE_TEST_SUITE_P(AFourthArmPartingOnlyNearItsTip, ProposeGeneratedCrossing,
                         ::testing::Values(GeneratedChromosome{18002, "mixed", 18},
                                           GeneratedChromosome{13000, "fluorescence", 44}),
                         chromosomeName);

// Chromosomes crossing at a shallow angle, two of their arms side by side beyond the overlap, taken in
// by one outline: the skeleton has three branches, one of them as wide as two arms. Taken for a T, one
// chromosome lost its arm beyond the other, or both were cut.
INSTANTIATE_TEST_SUITE_P(TwoArmsSideBySide, ProposeGeneratedCrossing,
                         ::testing::Values(GeneratedChromosome{16004, "noisy", 43},
                                           GeneratedChromosome{12003, "crossing", 21},
                                           GeneratedChromosome{12003, "crossing", 26}),
                         chromosomeName);

// The same, but the branch holding both arms is too narrow to be split: neither of the other two
// branches ran on into it clearly straighter than the other, and the object was measured along its
// longest path, as one chromosome.
INSTANTIATE_TEST_SUITE_P(TwoArmsSideBySideInANarrowBranch, ProposeGeneratedCrossing,
                         ::testing::Values(GeneratedChromosome{16002, "noisy", 5},
                                           GeneratedChromosome{18001, "mixed", 37}),
                         chromosomeName);

// Chromosomes crossing another near their own tip: the arm beyond the other is too short to leave a
// branch of the skeleton. Taken for a T's stem, each ended at the other's side and lost that arm.
INSTANTIATE_TEST_SUITE_P(AShortArmBeyondTheOther, ProposeGeneratedCrossing,
                         ::testing::Values(GeneratedChromosome{16003, "noisy", 0},
                                           GeneratedChromosome{18003, "mixed", 8}),
                         chromosomeName);

TEST(ProposeChromosomes, AnXOfLongChromosomesCrossingAtAShallowAngleIsNotCutBesideTheOverlap)
{
    // In this generated spread long chromosomes cross others at shallow angles: the overlap, and
    // the bend and widening it gives each axis, reach beyond a width and a half of the junction's
    // centre, where they had cut the longer one in two. Proposed at a click on each.
    const spread::GeneratedSpread generated = spread::generateSpread(15004, "large");
    const std::vector<std::size_t> indices{10, 16, 38};
    ProposalRequest request;
    for (const std::size_t index : indices) {
        const spread::TrueChromosome& truth = generated.chromosomes[index];
        ASSERT_TRUE(truth.crossing);
        request.seeds.push_back(pointAlong(trueAxis(truth), truth.length / 4));
    }
    const ProposalResult result = proposeChromosomes(spread::drawSpread(generated), request);
    for (const std::size_t index : indices) {
        SCOPED_TRACE(index);
        expectProposedWithItsLength(result, generated.chromosomes[index]);
    }
}

TEST(ProposeChromosomes, ChromosomesCrossingAsAnXKeepTheirOwnWidthAndCentromere)
{
    // Near the overlap the other chromosome lies across each axis beyond a gap: it widens neither,
    // so the overlap's stretch makes no constriction of the rest, nor a narrow cap of a tip.
    struct Cross {
        double length, width, crossingAt, angle; // the angle between the two, degrees
    };
    for (const Cross& cross : {Cross{50, 8, 0.5, 60}, Cross{64, 6, 0.5, 40}}) {
        const DrawnChromosome first{{120, 150}, 25, 0, cross.length, cross.width, 0.3};
        const PointF middle = first.axisPoint(cross.crossingAt);
        const double heading = 25 - cross.angle;
        const double half = 0.475 * cross.length;
        const DrawnChromosome second{{middle.x - half * std::cos(heading * std::numbers::pi / 180),
                                      middle.y - half * std::sin(heading * std::numbers::pi / 180)},
                                     heading,
                                     0,
                                     0.95 * cross.length,
                                     cross.width,
                                     0.35};
        const ProposalResult result = proposeChromosomes(drawnSpread(400, 320, {first, second}), {});
        ASSERT_EQ(result.proposals.size(), 2u) << cross.length;
        for (const DrawnChromosome& c : {first, second}) {
            const Proposal* on = proposalEndingAt(result, c, 0, 0.5 * c.width);
            ASSERT_NE(on, nullptr) << cross.length;
            EXPECT_LT(distance(on->axis.front(), c.axisPoint(0)), 0.5 * c.width) << cross.length;
            EXPECT_LT(distance(on->axis.back(), c.axisPoint(1)), 0.5 * c.width) << cross.length;
            EXPECT_NEAR(on->length, c.length, 0.02 * c.length) << cross.length;
            EXPECT_NEAR(on->width, c.width, 0.15 * c.width) << cross.length;
            ASSERT_TRUE(on->centromere.has_value()) << cross.length;
            EXPECT_NEAR(on->centromereAt, c.centromere * c.length, std::max(3.0, 0.05 * c.length))
                << cross.length;
        }
    }
}

TEST(ProposeChromosomes, ACentromereHiddenInTheOverlapOfAnXIsFoundThereWithALowerConfidence)
{
    // In this generated spread three chromosomes cross others at their centromeres: no outline
    // shows those constrictions, but across the overlap they narrow where the stains add up.
    const spread::GeneratedSpread generated = spread::generateSpread(17003, "uneven");
    const ProposalResult result = proposeChromosomes(spread::drawSpread(generated), {});
    for (const std::size_t index : {1u, 32u, 34u}) {
        const spread::TrueChromosome& truth = generated.chromosomes[index];
        const Proposal* on = proposalOnTruth(result, truth);
        ASSERT_NE(on, nullptr) << index;
        ASSERT_TRUE(on->centromere.has_value()) << index;
        // Along the axis: where the proposal's axis passes the true centromere.
        const PointF centromere = pointAlong(trueAxis(truth), truth.centromereAt);
        double passes = 0;
        for (double along = 0; along <= on->length; along += 0.25) {
            if (distance(pointAlong(on->axis, along), centromere) <
                distance(pointAlong(on->axis, passes), centromere))
                passes = along;
        }
        EXPECT_NEAR(on->centromereAt, passes, std::max(3.0, 0.05 * truth.length)) << index;
        // Less sure than of a constriction in sight, and below what a batch accepts unseen.
        EXPECT_LT(on->confidence, 0.5) << index;
    }
}

TEST(ProposeChromosomes, AnXsCentromereIsNotTakenWhereItsAxisEntersTheOtherChromosome)
{
    // In these generated spreads the centromere lies in sight, away from the overlap. Just where
    // the axis enters the other's outline, its own width through the overlap dipped over a few
    // pixels, deeper than the centromere: the other's level beyond was full there, but only part of
    // it lay on the axis.
    for (const GeneratedChromosome crossed :
         {GeneratedChromosome{12002, "crossing", 4}, GeneratedChromosome{16001, "noisy", 11}}) {
        const spread::GeneratedSpread generated = spread::generateSpread(crossed.seed, crossed.condition);
        const ProposalResult result = proposeChromosomes(spread::drawSpread(generated), {});
        SCOPED_TRACE(crossed.index);
        const spread::TrueChromosome& truth = generated.chromosomes[static_cast<std::size_t>(crossed.index)];
        const Proposal* on = proposalOnTruth(result, truth);
        ASSERT_NE(on, nullptr);
        ASSERT_TRUE(on->centromere.has_value());
        EXPECT_LT(distance(*on->centromere, pointAlong(trueAxis(truth), truth.centromereAt)),
                  std::max(3.0, 0.05 * truth.length));
    }
}

TEST(ProposeChromosomes, TwoChromosomesTouchingTipToTipNearlyInALineAreSplitAtTheContact)
{
    // Their rounded tips overlap by a quarter width: a neck about as narrow as a centromere, but
    // with two caps' steep sides.
    const DrawnChromosome first{{60, 200}, 5, 0, 170, 18, 0.4};
    const PointF end = first.axisPoint(1);
    const DrawnChromosome second{
        {end.x - 4.5 * std::cos(0.087), end.y - 4.5 * std::sin(0.087)}, -15, 0, 150, 18, 0.35};
    const ProposalResult result = proposeChromosomes(drawnSpread(480, 400, {first, second}), {});
    ASSERT_EQ(result.proposals.size(), 2u);
    for (const DrawnChromosome& c : {first, second}) {
        const Proposal* on = proposalThroughTheMiddleOf(result, c);
        ASSERT_NE(on, nullptr);
        EXPECT_NEAR(on->length, c.length, 0.05 * c.length);
    }
}

TEST(ProposeChromosomes, AChromosomeTouchingAnothersSideAsATIsSplitFromIt)
{
    const DrawnChromosome side{{80, 150}, 0, 0, 240, 16, 0.4};
    // Its tip dips a quarter width into the other's outline.
    const DrawnChromosome stem{{190, 154}, 90, 0, 150, 16, 0.3};
    const ProposalResult result = proposeChromosomes(drawnSpread(480, 400, {side, stem}), {});
    ASSERT_EQ(result.proposals.size(), 2u);
    for (const DrawnChromosome& c : {side, stem}) {
        const Proposal* on = proposalEndingAt(result, c, 1, 4);
        ASSERT_NE(on, nullptr);
        EXPECT_NEAR(on->length, c.length, 0.05 * c.length);
    }
}

TEST(ProposeChromosomes, TwoChromosomesTouchingTipToTipAtAnAngleAreSplitAtTheCorner)
{
    const DrawnChromosome first{{80, 100}, 0, 0, 150, 16, 0.4};
    // Its tip overlaps the first's by a quarter width.
    const DrawnChromosome second{{226, 100}, 90, 0, 160, 16, 0.3};
    const ProposalResult result = proposeChromosomes(drawnSpread(480, 400, {first, second}), {});
    ASSERT_EQ(result.proposals.size(), 2u);
    for (const DrawnChromosome& c : {first, second}) {
        const Proposal* on = proposalThroughTheMiddleOf(result, c);
        ASSERT_NE(on, nullptr);
        // The smoothed axis rounds the corner, so where it splits lies a few pixels inside it.
        EXPECT_NEAR(on->length, c.length, 0.1 * c.length);
    }
}

TEST(ProposeChromosomes, TwoChromosomesTouchingTipToTipAtASharpAngleKeepTheirLengthsToTheContact)
{
    // Wide ones, their tips overlapping by a quarter width: the medial line cuts the corner by far
    // more than the length's tolerance, so each must be continued to the contact along its own course.
    const DrawnChromosome first{{80, 300}, -40, 0, 200, 26, 0.4};
    const PointF end = first.axisPoint(1);
    const double outwards = -40 * std::numbers::pi / 180;
    const DrawnChromosome second{
        {end.x - 6 * std::cos(outwards), end.y - 6 * std::sin(outwards)}, 65, 0, 180, 26, 0.3};
    const ProposalResult result = proposeChromosomes(drawnSpread(560, 440, {first, second}), {});
    ASSERT_EQ(result.proposals.size(), 2u);
    for (const DrawnChromosome& c : {first, second}) {
        const Proposal* on = proposalThroughTheMiddleOf(result, c);
        ASSERT_NE(on, nullptr);
        EXPECT_NEAR(on->length, c.length, 0.05 * c.length);
    }
}

// Touching pairs of generated spreads, each cut out of its spread with its neighbourhood, or
// proposed at clicks on the two in the whole spread.
struct GeneratedPair {
    unsigned long long seed;
    const char* condition;
    int first;
    int second;
    double tolerance; // of each one's length
    bool wholeSpread = false;
};

std::string pairName(const ::testing::TestParamInfo<GeneratedPair>& info)
{
    return "seed" + std::to_string(info.param.seed) + "_" + std::to_string(info.param.first);
}

class ProposeGeneratedTouchingPair : public ::testing::TestWithParam<GeneratedPair> {};

TEST_P(ProposeGeneratedTouchingPair, IsSplitWithBothLengthsWithinTheTolerance)
{
    const GeneratedPair pair = GetParam();
    const spread::GeneratedSpread generated = spread::generateSpread(pair.seed, pair.condition);
    const spread::TrueChromosome& a = generated.chromosomes[static_cast<std::size_t>(pair.first)];
    const spread::TrueChromosome& b = generated.chromosomes[static_cast<std::size_t>(pair.second)];
    ASSERT_TRUE(a.touching && a.partner == pair.second);
    // Only the pair's neighbourhood, so that the test stays quick.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const spread::TrueChromosome* c : {&a, &b}) {
        for (const spread::AxisPoint& p : c->axis) {
            left = std::min(left, p.x - 2 * c->width);
            top = std::min(top, p.y - 2 * c->width);
            right = std::max(right, p.x + 2 * c->width);
            bottom = std::max(bottom, p.y + 2 * c->width);
        }
    }
    const QRect whole(0, 0, generated.width, generated.height);
    const QRect crop = pair.wholeSpread ? whole
                                        : QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                                                QPoint(static_cast<int>(right), static_cast<int>(bottom)))
                                              .intersected(whole);
    ProposalRequest request;
    if (pair.wholeSpread) {
        for (const spread::TrueChromosome* c : {&a, &b})
            request.seeds.push_back({c->axis[c->axis.size() / 2].x, c->axis[c->axis.size() / 2].y});
    }
    const ProposalResult result = proposeChromosomes(spread::drawSpread(generated).copy(crop), request);
    for (const spread::TrueChromosome* c : {&a, &b}) {
        Polyline truth;
        for (const spread::AxisPoint& p : c->axis)
            truth.push_back({p.x - crop.left(), p.y - crop.top()});
        const auto on = std::ranges::find_if(
            result.proposals, [&](const Proposal& p) { return axisDistance(p.axis, truth) < c->width / 2; });
        ASSERT_NE(on, result.proposals.end()) << "the chromosome of " << c->length << " px";
        EXPECT_NEAR(on->length, c->length, pair.tolerance * c->length);
    }
}

// Tip to tip at a gentle corner where both bend: the axis turns there little more than along
// them, but one's rounded cap ends against the other's side, so the width steps down as steeply
// as a cap ends.
INSTANTIATE_TEST_SUITE_P(GentleCorners, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{15004, "large", 25, 28, 0.05},
                                           GeneratedPair{15000, "large", 6, 43, 0.05}),
                         pairName);

// A tip against the other's side as a T: the stem ends where its tip dips into the other's
// outline, as deep as such tips dip, not short of it; both lengths right (within 2 %).
INSTANTIATE_TEST_SUITE_P(TipsAgainstASide, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{11001, "touching", 14, 52, 0.02},
                                           GeneratedPair{17003, "uneven", 25, 16, 0.02}),
                         pairName);

// A T in its whole spread whose side reaches on beyond the stem by only 0.6-0.8 widths: its medial line
// branches there no more than that, and the stem's axis, not seen as a T's, ran on into the side.
INSTANTIATE_TEST_SUITE_P(ASideThatReachesLittleBeyondTheStem, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{13004, "fluorescence", 15, 2, 0.05, true}),
                         pairName);

// The same T in its whole spread: the side runs on through the junction there too, not cut at a
// corner or false neck where the stem's outline widens and bends it (which loses a fifth of it).
// There the stem's tip is taken a little shorter than on the crop: within 5 %.
INSTANTIATE_TEST_SUITE_P(TipsAgainstASideInTheWholeSpread, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{17003, "uneven", 25, 16, 0.05, true}), pairName);

// Tip to tip at a right angle or sharper: near the contact the medial line rounds the corner off
// over about a width, so each must be cut back that far before it is continued along its own course.
INSTANTIATE_TEST_SUITE_P(SharpCorners, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{16003, "noisy", 25, 33, 0.05}), pairName);

// Tip to tip at a shallow angle, split at a neck: past where its signal meets the other's, each tip
// runs on only by the little two rounded tips overlap, or the shorter comes out over 2 % long.
INSTANTIATE_TEST_SUITE_P(OverlappingTips, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{11003, "touching", 36, 20, 0.02}), pairName);

// Tip to tip where the two caps overlap and their stains add up: each tip lies at the far edge of
// that denser overlap along its own course, not a fixed share of a width past where the two
// signals meet, which left one end short and the other running on by a third of a width and more.
INSTANTIATE_TEST_SUITE_P(TipsAtTheFarEdgeOfTheOverlap, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{15000, "large", 15, 35, 0.02, true},
                                           GeneratedPair{13004, "fluorescence", 0, 17, 0.02},
                                           GeneratedPair{18002, "mixed", 2, 38, 0.02, true}),
                         pairName);

// Tip to tip where no single sign is strong enough: the neck narrows to 0.86 of the width, its
// sides rise by 0.17 widths and the axis turns by half a radian, each just short of its own rule.
INSTANTIATE_TEST_SUITE_P(NearMissesOnEverySign, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{11002, "touching", 0, 17, 0.05}), pairName);

// Tip on tip at an angle in its whole spread, the sides' rise beside the neck too gentle for a contact: but
// on the inside of the turn the two meet in a corner that pinches that side in, where the outside runs round
// over the tips, and a centromere would pinch both sides alike.
INSTANTIATE_TEST_SUITE_P(ACornerOnTheInsideOfTheTurn, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{17004, "uneven", 9, 13, 0.02, true}), pairName);

// Tip to tip nearly in line, with no neck, steep sides or corner enough for any rule: but the two
// rounded tips overlap, and the stains absorb through both, so the overlap is denser than either
// chromosome's densest band.
INSTANTIATE_TEST_SUITE_P(ADenseOverlapOfTheTips, ProposeGeneratedTouchingPair,
                         ::testing::Values(GeneratedPair{16004, "noisy", 1, 35, 0.05}), pairName);

// The truth of an isolated chromosome of a generated spread and the proposal on it, proposed at a
// seed on its middle on the whole spread, which gives the scale the chromosome is measured against.
struct ProposedOnTruth {
    spread::TrueChromosome truth;
    Polyline axis;
    std::optional<Proposal> proposal;
};

ProposedOnTruth proposedOn(const GeneratedChromosome& chromosome)
{
    const spread::GeneratedSpread generated = spread::generateSpread(chromosome.seed, chromosome.condition);
    ProposedOnTruth found{
        generated.chromosomes[static_cast<std::size_t>(chromosome.index)], {}, std::nullopt};
    const spread::TrueChromosome& c = found.truth;
    EXPECT_TRUE(!c.touching && !c.crossing);
    found.axis = trueAxis(c);
    ProposalRequest request;
    request.seeds = {pointAlong(found.axis, c.length / 2)};
    const ProposalResult result = proposeChromosomes(spread::drawSpread(generated), request);
    const auto on = std::ranges::find_if(
        result.proposals, [&](const Proposal& p) { return axisDistance(p.axis, found.axis) < c.width / 2; });
    if (on != result.proposals.end())
        found.proposal = *on;
    return found;
}

class ProposeGeneratedChromosome : public ::testing::TestWithParam<GeneratedChromosome> {};

TEST_P(ProposeGeneratedChromosome, HasItsCentromereRight)
{
    const ProposedOnTruth found = proposedOn(GetParam());
    ASSERT_TRUE(found.proposal.has_value());
    ASSERT_TRUE(found.proposal->centromere.has_value());
    EXPECT_LT(distance(*found.proposal->centromere, pointAlong(found.axis, found.truth.centromereAt)),
              std::max(3.0, 0.05 * found.truth.length));
}

// Blurred and noisy, the centromere of a subtelocentric chromosome inside its rounded cap: the width
// profile is smoothed, which rounds the cap's steep fall off, so it is compared with the cap's shape
// smoothed alike, not with the sharp one that would put a constriction just inside the tip.
INSTANTIATE_TEST_SUITE_P(NearATipOutOfFocus, ProposeGeneratedChromosome,
                         ::testing::Values(GeneratedChromosome{16003, "noisy", 13},
                                           GeneratedChromosome{16004, "noisy", 29},
                                           GeneratedChromosome{16004, "noisy", 36},
                                           GeneratedChromosome{16006, "noisy", 20}),
                         chromosomeName);

// Bent where its centromere narrows it: the width dips, its sides rise and the axis turns there
// as where two chromosomes touch tip to tip, each a little, but it is one chromosome's length.
INSTANTIATE_TEST_SUITE_P(BentAtItsCentromere, ProposeGeneratedChromosome,
                         ::testing::Values(GeneratedChromosome{16001, "noisy", 12}), chromosomeName);

class ProposeGeneratedChromosomeToItsTips : public ::testing::TestWithParam<GeneratedChromosome> {};

TEST_P(ProposeGeneratedChromosomeToItsTips, HasItsLengthRight)
{
    const ProposedOnTruth found = proposedOn(GetParam());
    ASSERT_TRUE(found.proposal.has_value());
    EXPECT_NEAR(found.proposal->length, found.truth.length, std::max(1.5, 0.02 * found.truth.length));
}

// Wide chromosomes whose medial line passes a tip's rounded cap to one side, pulled there by the
// thinned cap's fork, by a centromere near the tip or by a bend: continued along that course, the axis
// met the outline 1.5-3 px short of the tip, unless it is moved across to the cap's middle.
INSTANTIATE_TEST_SUITE_P(OffTheCapsMiddle, ProposeGeneratedChromosomeToItsTips,
                         ::testing::Values(GeneratedChromosome{10000, "isolated", 41},
                                           GeneratedChromosome{12002, "crossing", 30},
                                           GeneratedChromosome{17002, "uneven", 10},
                                           GeneratedChromosome{17003, "uneven", 3}),
                         chromosomeName);

// Bent sharply at a centromere two and a half widths from its tip, its inside pinched in more than
// its outside, nearly as where one chromosome's tip lies on another's: still one chromosome, whole.
INSTANTIATE_TEST_SUITE_P(BentAtACentromereNearItsTip, ProposeGeneratedChromosomeToItsTips,
                         ::testing::Values(GeneratedChromosome{38003, "mixed", 2}), chromosomeName);

// Chromosomes whose medial line turns sharply in its last stretch before a tip: continued along that
// turn, the way to the tip curved out through the side of the rounded cap 1.7-2 px short of the tip.
INSTANTIATE_TEST_SUITE_P(TurningSharplyBeforeATip, ProposeGeneratedChromosomeToItsTips,
                         ::testing::Values(GeneratedChromosome{12002, "crossing", 22},
                                           GeneratedChromosome{12004, "crossing", 12},
                                           GeneratedChromosome{18001, "mixed", 31}),
                         chromosomeName);

// Small and wide chromosomes on noisy spreads: the tip is looked for from outside in, so along a single
// line it was put where a swell of noise first lifted the signal to half its level, beyond the tip, and
// the lengths came out 2-3 px long.
INSTANTIATE_TEST_SUITE_P(OnANoisySpread, ProposeGeneratedChromosomeToItsTips,
                         ::testing::Values(GeneratedChromosome{16001, "noisy", 9},
                                           GeneratedChromosome{36001, "noisy", 12},
                                           GeneratedChromosome{36003, "noisy", 11},
                                           GeneratedChromosome{56002, "noisy", 9}),
                         chromosomeName);

TEST(ProposeChromosomes, ASeedPicksTheChromosomeUnderIt)
{
    const DrawnChromosome left{{60, 100}, 90, 0, 160, 16, 0.4};
    const DrawnChromosome right{{300, 100}, 90, 20, 150, 16, 0.3};
    const QImage image = drawnSpread(480, 360, {left, right});
    ProposalRequest request;
    request.seeds = {right.axisPoint(0.6)};
    const ProposalResult result = proposeChromosomes(image, request);
    ASSERT_EQ(result.proposals.size(), 1u);
    EXPECT_LT(distance(result.proposals.front().axis.front(), right.axisPoint(0)), 2.0);

    request.seeds = {{20, 340}};
    EXPECT_TRUE(proposeChromosomes(image, request).proposals.empty());
}

TEST(ProposeChromosomes, CancelledByItsProgressStopsEarly)
{
    const QImage image =
        drawnSpread(480, 360, {{{60, 100}, 90, 0, 160, 16, 0.4}, {{300, 100}, 90, 20, 150, 16, 0.3}});
    ProposalRequest request;
    int calls = 0;
    request.progress = [&calls](int done, int total) {
        EXPECT_EQ(total, 2);
        ++calls;
        return done == 0;
    };
    const ProposalResult result = proposeChromosomes(image, request);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(result.proposals.size(), 1u);
}

// The traced axes of the example project, each with its traced length.
struct Trace {
    std::vector<PointF> axis;
    float length = 0;
};

std::vector<Trace> exampleTraces()
{
    const MeasuringSet set = readProjectSet(KG_EXAMPLES_DIR "/sample_set.kgx");
    std::vector<Trace> traces(static_cast<std::size_t>(set.finishedChromosomes()));
    for (std::size_t i = 0; i < traces.size(); ++i)
        traces[i].length = set.Chromosomes[i + 1].TotalLength;
    for (int m = 1; m <= set.markCount(); ++m) {
        const Mark& mark = set.Marks[static_cast<std::size_t>(m)];
        if (mark.Chromosome > 0 && (mark.Code == codes::chromosomeStart || mark.Code == codes::tracedClick))
            traces[static_cast<std::size_t>(mark.Chromosome - 1)].axis.push_back({mark.X, mark.Y});
    }
    return traces;
}

const Proposal* proposalOn(const std::vector<Proposal>& proposals, const Trace& trace)
{
    for (const Proposal& p : proposals) {
        if (distance(p.axis.front(), trace.axis.front()) + distance(p.axis.back(), trace.axis.back()) < 12 ||
            distance(p.axis.front(), trace.axis.back()) + distance(p.axis.back(), trace.axis.front()) < 12)
            return &p;
    }
    return nullptr;
}

TEST(ProposeChromosomes, FindsTheExampleSpreadsTracedChromosomesAndLeavesThemOutOnceTraced)
{
    const QImage image = readImage(KG_EXAMPLES_DIR "/sample_spread.bmp").pixels;
    const std::vector<Trace> traces = exampleTraces();
    ASSERT_EQ(traces.size(), 12u);

    const ProposalResult all = proposeChromosomes(image, {});
    EXPECT_EQ(all.proposals.size(), 46u);
    for (const Trace& trace : traces) {
        const Proposal* p = proposalOn(all.proposals, trace);
        ASSERT_NE(p, nullptr) << "no proposal on the trace from " << trace.axis.front().x << ","
                              << trace.axis.front().y;
        EXPECT_NEAR(p->length, trace.length, 0.02 * trace.length);
    }

    ProposalRequest request;
    for (const Trace& trace : traces)
        request.tracedAxes.push_back(trace.axis);
    const ProposalResult untraced = proposeChromosomes(image, request);
    EXPECT_EQ(untraced.proposals.size(), all.proposals.size() - traces.size());
    for (const Trace& trace : traces)
        EXPECT_EQ(proposalOn(untraced.proposals, trace), nullptr);
}

TEST(ProposeChromosomes, TheSameImageGivesTheSameProposals)
{
    const QImage image = readImage(KG_EXAMPLES_DIR "/sample_spread.bmp").pixels;
    const ProposalResult first = proposeChromosomes(image, {});
    const ProposalResult second = proposeChromosomes(image.copy(), {});
    ASSERT_EQ(first.proposals.size(), second.proposals.size());
    for (std::size_t i = 0; i < first.proposals.size(); ++i) {
        const Proposal& a = first.proposals[i];
        const Proposal& b = second.proposals[i];
        EXPECT_EQ(a.axis, b.axis);
        EXPECT_EQ(a.length, b.length);
        EXPECT_EQ(a.centromere, b.centromere);
        EXPECT_EQ(a.centromereAt, b.centromereAt);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.confidence, b.confidence);
    }
}

} // namespace
} // namespace kg
