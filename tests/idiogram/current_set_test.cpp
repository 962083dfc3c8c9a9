#include "idiogram/idiogram_drawing.h"
#include "idiogram/retained_picture.h"
#include "picture_pixels.h"
#include "test_set.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kg {
namespace {

using test::addChromosome;
using test::colorAt;
using test::definePointType;
using test::euColor;
using test::hex;

const std::string white = "0xFFFFFF";

// The idiogram window: its picture made when first drawn on and dropped when discarded;
// what the drawing asks of it is logged.
class FakeHost : public IdiogramHost {
public:
    IdiogramSurface& surface() override
    {
        if (!picture)
            picture.emplace();
        return *picture;
    }
    void discardWindow() override
    {
        log.push_back("discard");
        picture.reset();
    }
    void showWindow() override { log.push_back("show"); }
    void dataError(int chromosome) override { log.push_back("data error " + std::to_string(chromosome)); }

    std::optional<RetainedPicture> picture;
    std::vector<std::string> log;
};

// A body-only bar standing at x0 with its bottom at 10 + length.
void expectBar(const QImage& image, int x0, int length)
{
    for (int y = 10; y <= 10 + length; ++y) {
        ASSERT_EQ(colorAt(image, x0, y), hex(euColor)) << x0 << "," << y;
        ASSERT_EQ(colorAt(image, x0 + 2, y), hex(euColor)) << x0 << "," << y;
        ASSERT_EQ(colorAt(image, x0 - 1, y), white) << x0 << "," << y;
        ASSERT_EQ(colorAt(image, x0 + 3, y), white) << x0 << "," << y;
    }
    EXPECT_EQ(colorAt(image, x0 + 1, 10), hex(euColor)) << x0;
    EXPECT_EQ(colorAt(image, x0 + 1, 10 + length), hex(euColor)) << x0;
    EXPECT_EQ(colorAt(image, x0 + 1, 11), white) << x0;
    EXPECT_EQ(colorAt(image, x0, 11 + length), white) << x0;
}

struct OrderCase {
    const char* name;
    bool alreadyRanked;
    bool sortByRank;
    int lengthAt30;
    int lengthAt47;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class CurrentSetOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CurrentSetOrder, BarsAreTheirShareOfTheSetSideBySide)
{
    const OrderCase& c = GetParam();
    MeasuringSet set;
    addChromosome(set, 100, {});
    addChromosome(set, 300, {});
    if (c.alreadyRanked) {
        // A ranking kept from before is used as it stands.
        set.Ranked = true;
        set.RankOrder[1] = 1;
        set.RankOrder[2] = 2;
    }
    FakeHost host;
    drawIdiogramScale(host.surface());
    EXPECT_TRUE(drawCurrentSet(host, set, euColor, c.sortByRank));
    EXPECT_EQ(host.log, std::vector<std::string>{"show"});
    ASSERT_TRUE(host.picture);
    const QImage& image = host.picture->image();
    expectBar(image, 30, c.lengthAt30);
    expectBar(image, 47, c.lengthAt47);
    EXPECT_EQ(colorAt(image, 5, 10), "0x000000");
    EXPECT_EQ(host.picture->pen().x, 49);
    EXPECT_TRUE(set.Ranked);
}

INSTANTIATE_TEST_SUITE_P(Orders, CurrentSetOrder,
                         ::testing::Values(OrderCase{"RankOrder", false, true, 375, 125},
                                           OrderCase{"MarkingOrder", false, false, 125, 375},
                                           OrderCase{"KeptRankOrder", true, true, 125, 375}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurrentSet, ChromosomeWithADataErrorIsToldAndTheNextStartsAFreshWindow)
{
    MeasuringSet set;
    definePointType(set, 4, true, true, 0x00123456);
    addChromosome(
        set, 100,
        {{4, 10, OpensStretch}, {4, 20, OpensStretch}, {4, 30, ClosesStretch}, {4, 40, ClosesStretch}});
    addChromosome(set, 100, {});
    FakeHost host;
    drawIdiogramScale(host.surface());
    EXPECT_TRUE(drawCurrentSet(host, set, euColor, false));
    EXPECT_EQ(host.log, (std::vector<std::string>{"data error 1", "discard", "show"}));
    ASSERT_TRUE(host.picture);
    const QImage& image = host.picture->image();
    // The new window has neither the scale nor the failed chromosome.
    EXPECT_EQ(colorAt(image, 5, 10), white);
    EXPECT_EQ(colorAt(image, 30, 100), white);
    expectBar(image, 15, 250);
}

struct EmptySetCase {
    const char* name;
    std::vector<float> lengths;
    friend void PrintTo(const EmptySetCase& c, std::ostream* os) { *os << c.name; }
};

class EmptySet : public ::testing::TestWithParam<EmptySetCase> {};

TEST_P(EmptySet, DrawsNoChromosomeAndShowsNoWindow)
{
    MeasuringSet set;
    set.ChromosomeNumber = 1;
    for (float length : GetParam().lengths)
        addChromosome(set, length, {});
    FakeHost host;
    drawIdiogramScale(host.surface());
    EXPECT_FALSE(drawCurrentSet(host, set, euColor, true));
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(colorAt(host.picture->image(), 30, 10), white);
}

INSTANTIATE_TEST_SUITE_P(Sets, EmptySet,
                         ::testing::Values(EmptySetCase{"NoChromosomes", {}},
                                           EmptySetCase{"OnlyChromosomesWithoutLength", {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kg
