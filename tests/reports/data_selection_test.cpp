#include "reports/data_selection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kg {
namespace {

using E = Element;

struct Click {
    Element element;
    bool checked;
};

// Each case: clicks in order, then the boxes expected checked (and greyed among them),
// the hold counts and the masks.
struct SequenceCase {
    const char* name;
    std::vector<Click> clicks;
    std::vector<Element> checked;
    std::vector<Element> greyed;
    std::vector<std::pair<Element, int>> holds;
    std::uint8_t general;
    std::uint8_t hetEu;
    friend void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
};

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, LeaveTheBoxesTheCountsAndTheMasksAsByHand)
{
    const SequenceCase& c = GetParam();
    DataSelection selection;
    for (const Click& click : c.clicks)
        selection.click(click.element, click.checked);
    for (const DataElement& element : dataElements()) {
        if (isTypeElement(element.element))
            continue;
        const bool checked =
            std::find(c.checked.begin(), c.checked.end(), element.element) != c.checked.end();
        const bool greyed = std::find(c.greyed.begin(), c.greyed.end(), element.element) != c.greyed.end();
        EXPECT_EQ(selection.checked(element.element), checked) << element.control;
        EXPECT_EQ(selection.enabled(element.element), !greyed) << element.control;
    }
    for (const auto& [element, count] : c.holds)
        EXPECT_EQ(selection.holdCount(element), count) << dataElement(element).control;
    EXPECT_EQ(selection.selection().GeneralSelection, c.general);
    EXPECT_EQ(selection.selection().HetEuSelection, c.hetEu);
}

INSTANTIATE_TEST_SUITE_P(
    FixedTabs, Sequences,
    ::testing::Values(SequenceCase{"PercentOfSetBringsTotalAndEach",
                                   {{E::PercentOfSet, true}},
                                   {E::PercentOfSet, E::TotalLen, E::LenEach},
                                   {E::TotalLen, E::LenEach},
                                   {{E::LenEach, 2}, {E::TotalLen, 1}},
                                   0x61,
                                   0},
                      SequenceCase{"UncheckingPercentOfSetFreesTotalButTotalStillHoldsEach",
                                   {{E::PercentOfSet, true}, {E::PercentOfSet, false}},
                                   {E::TotalLen, E::LenEach},
                                   {E::LenEach},
                                   {{E::LenEach, 1}, {E::TotalLen, 0}},
                                   0x41,
                                   0},
                      SequenceCase{"UncheckingCentIndexFreesOnlyTheShortArm",
                                   {{E::PercentOfSet, true}, {E::CentIndex, true}, {E::CentIndex, false}},
                                   {E::PercentOfSet, E::TotalLen, E::LenEach, E::LenShortArm},
                                   {E::TotalLen, E::LenEach},
                                   {{E::LenEach, 2}, {E::LenShortArm, 0}},
                                   0x65,
                                   0},
                      SequenceCase{"PercentHetEuSetChainsAcrossTabs",
                                   {{E::PercentHetEuSet, true}},
                                   {E::PercentHetEuSet, E::HetEuSet, E::HetEuEach, E::TotalLen, E::LenEach},
                                   {E::HetEuSet, E::HetEuEach, E::TotalLen, E::LenEach},
                                   {{E::HetEuEach, 2}, {E::TotalLen, 1}, {E::LenEach, 1}},
                                   0x41,
                                   0x31},
                      SequenceCase{"ABoxWithoutCountIsFreedAtOnce",
                                   {{E::PercentHetEuSet, true}, {E::PercentHetEuSet, false}},
                                   {E::HetEuSet, E::HetEuEach, E::TotalLen, E::LenEach},
                                   {E::HetEuEach, E::LenEach},
                                   {{E::HetEuEach, 1}, {E::TotalLen, 0}},
                                   0x41,
                                   0x11},
                      SequenceCase{"AlreadyCheckedRequiredBoxBringsNothingAgain",
                                   {{E::TotalLen, true}, {E::PercentOfSet, true}},
                                   {E::PercentOfSet, E::TotalLen, E::LenEach},
                                   {E::TotalLen, E::LenEach},
                                   {{E::LenEach, 2}, {E::TotalLen, 1}},
                                   0x61,
                                   0}));

TEST(DataSelection, TypeBoxesActOnTheirOwnTypeAndReachTheFixedTabs)
{
    DataSelection selection;
    selection.setTypes({false, true, true});
    EXPECT_EQ(selection.selection().TypeSelection[2], ReportSelection::segmentTypeBit);
    selection.setCurrentType(2);
    selection.click(E::PairedRelLenPerSet, true);
    EXPECT_TRUE(selection.checked(E::PairedLenPerSet) && selection.checked(E::PairedLenPerChrom));
    EXPECT_FALSE(selection.enabled(E::PairedLenPerSet));
    EXPECT_FALSE(selection.enabled(E::PairedLenPerChrom));
    EXPECT_EQ(selection.holdCount(E::PairedLenPerChrom), 2); // itself and the set length
    EXPECT_TRUE(selection.checked(E::LenEach) && selection.checked(E::TotalLen));
    EXPECT_FALSE(selection.enabled(E::LenEach));
    EXPECT_EQ(selection.selection().TypeSelection[2] & 0xFF, 0x34);

    // The other segment type keeps its own boxes.
    selection.setCurrentType(3);
    EXPECT_FALSE(selection.checked(E::PairedLenPerSet));
    EXPECT_TRUE(selection.enabled(E::PairedLenPerChrom));
    selection.setCurrentType(2);
    selection.click(E::PairedRelLenPerSet, false);
    EXPECT_TRUE(selection.enabled(E::PairedLenPerSet));
    EXPECT_FALSE(selection.enabled(E::PairedLenPerChrom)) << "the set length still holds it";
    selection.click(E::PairedLenPerSet, false);
    EXPECT_TRUE(selection.enabled(E::PairedLenPerChrom));
    EXPECT_EQ(selection.holdCount(E::PairedLenPerChrom), 1);

    selection.setCurrentType(1);
    selection.click(E::SingleRelDist, true);
    EXPECT_EQ(selection.selection().TypeSelection[1], 0x0C);
    EXPECT_FALSE(selection.enabled(E::SingleDist));
}

TEST(DataSelection, AFormatIsReplayedAsByClicksWithCountsFromZero)
{
    DataSelection saved;
    saved.setTypes({true});
    saved.click(E::PercentOfSet, true);
    saved.click(E::ArmRatio, true);
    saved.setCurrentType(1);
    saved.click(E::PairedRelLenPerChrom, true);
    const ReportFormat format = saved.asFormat("Arms");

    DataSelection selection;
    selection.setTypes({true});
    selection.click(E::HetEuArm, true);
    selection.click(E::CentIndex, true);
    selection.apply(format);
    EXPECT_FALSE(selection.checked(E::HetEuArm));
    EXPECT_FALSE(selection.checked(E::CentIndex));
    EXPECT_EQ(selection.selection().GeneralSelection, format.GeneralSelection);
    EXPECT_TRUE(selection.checked(E::PercentOfSet) && !selection.enabled(E::TotalLen) &&
                !selection.enabled(E::LenEach));
    EXPECT_EQ(selection.holdCount(E::LenEach), 2);
    EXPECT_EQ(selection.holdCount(E::PairedLenPerChrom), 2);
    EXPECT_FALSE(selection.enabled(E::PairedLenPerChrom));

    selection.click(E::ArmRatio, false);
    EXPECT_TRUE(selection.enabled(E::LenLongArm) && selection.enabled(E::LenShortArm));
}

TEST(DataSelection, ClearingThePointsListClearsEverything)
{
    DataSelection selection;
    selection.setTypes({false});
    selection.click(E::PercentOfSet, true);
    selection.click(E::SingleTotalNum, true);
    selection.clear();
    EXPECT_EQ(selection.typeCount(), 0);
    EXPECT_EQ(selection.selection().GeneralSelection, 0);
    EXPECT_EQ(selection.selection().TypeSelection[1], 0);
    EXPECT_TRUE(selection.enabled(E::LenEach));
    EXPECT_EQ(selection.holdCount(E::LenEach), 0);
}

} // namespace
} // namespace kg
