#include "view/scroll_layout.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

// A client area of 500 x 400 with a 20-pixel status bar and 16-pixel scroll bars.
const ViewArea area{500, 400, 20, 16, 16};

struct BarExpectation {
    QRect geometry;
    bool visible;
    int max;
    int smallChange;
    int pageStep; // the extent in sight, so that the handle shows its share
    int value;
};

struct LayoutCase {
    const char* name;
    QSize picture;
    QPoint viewPosition;
    bool imageOpen;
    bool hOn;
    bool vOn;
    BarExpectation h;
    BarExpectation v;
    QRect camoflage;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class FormResize : public ::testing::TestWithParam<LayoutCase> {};

void expectBar(const ScrollBarLayout& bar, const BarExpectation& expected, const char* which)
{
    EXPECT_EQ(bar.geometry, expected.geometry) << which;
    EXPECT_EQ(bar.visible, expected.visible) << which;
    EXPECT_EQ(bar.max, expected.max) << which;
    EXPECT_EQ(bar.smallChange, expected.smallChange) << which;
    EXPECT_EQ(bar.pageStep, expected.pageStep) << which;
    EXPECT_EQ(bar.value, expected.value) << which;
}

TEST_P(FormResize, PlacesTheBarsForThePicture)
{
    const LayoutCase& c = GetParam();
    const FormLayout layout = formResize(area, c.picture, c.viewPosition, c.imageOpen, 77);
    EXPECT_EQ(layout.HScrollOn, c.hOn);
    EXPECT_EQ(layout.VScrollOn, c.vOn);
    expectBar(layout.HScroll1, c.h, "HScroll1");
    expectBar(layout.VScroll1, c.v, "VScroll1");
    EXPECT_EQ(layout.picCamoflage, c.camoflage);
    // The range and the page together span the picture, so the handle is the share in sight.
    if (c.hOn) {
        EXPECT_EQ(layout.HScroll1.max + layout.HScroll1.pageStep, c.picture.width());
    }
    if (c.vOn) {
        EXPECT_EQ(layout.VScroll1.max + layout.VScroll1.pageStep, c.picture.height());
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, FormResize,
                         ::testing::Values(LayoutCase{"Fits",
                                                      {300, 200},
                                                      {0, 0},
                                                      true,
                                                      false,
                                                      false,
                                                      {{0, 380, 484, 16}, false, -200, 13, 500, 0},
                                                      {{500, 0, 16, 380}, false, -180, 12, 380, 0},
                                                      {500, 380, 16, 16}},
                                           LayoutCase{"LargerBothWays",
                                                      {1000, 1000},
                                                      {-100, -50},
                                                      true,
                                                      true,
                                                      true,
                                                      {{0, 364, 484, 16}, true, 516, 33, 484, 100},
                                                      {{484, 0, 16, 364}, true, 636, 40, 364, 50},
                                                      {484, 364, 16, 16}},
                                           LayoutCase{"WiderOnly",
                                                      {1000, 300},
                                                      {0, 0},
                                                      true,
                                                      true,
                                                      false,
                                                      {{0, 364, 484, 16}, true, 500, 32, 500, 0},
                                                      {{500, 0, 16, 364}, false, -64, 5, 364, 0},
                                                      {500, 364, 16, 16}},
                                           // The vertical bar takes the last column, so the horizontal bar
                                           // moves up without showing.
                                           LayoutCase{"ExactlyAsWideAsBesideTheBar",
                                                      {484, 1000},
                                                      {0, 0},
                                                      true,
                                                      false,
                                                      true,
                                                      {{0, 364, 484, 16}, false, 0, 1, 484, 0},
                                                      {{484, 0, 16, 380}, true, 636, 40, 364, 0},
                                                      {484, 364, 16, 16}},
                                           LayoutCase{"BarsStayHiddenWithoutAnImage",
                                                      {1000, 1000},
                                                      {0, 0},
                                                      false,
                                                      true,
                                                      true,
                                                      {{0, 364, 484, 16}, false, 516, 33, 484, 0},
                                                      {{484, 0, 16, 380}, false, 636, 40, 364, 0},
                                                      {484, 364, 16, 16}},
                                           LayoutCase{"AShrunkenRangeTakesTheScrollPositionWithIt",
                                                      {1000, 1000},
                                                      {-900, -2000},
                                                      true,
                                                      true,
                                                      true,
                                                      {{0, 364, 484, 16}, true, 516, 33, 484, 516},
                                                      {{484, 0, 16, 364}, true, 636, 40, 364, 636},
                                                      {484, 364, 16, 16}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormResizeTiny, AWindowTooShortForTheBarLeavesTheVerticalBarsHeight)
{
    const FormLayout layout = formResize({10, 30, 20, 16, 16}, {1000, 1000}, {0, 0}, true, 77);
    EXPECT_EQ(layout.HScroll1.geometry.top(), -6);
    EXPECT_EQ(layout.VScroll1.geometry.height(), 77);
}

struct ClickCase {
    const char* name;
    QSize picture;
    QPoint viewPosition;
    PointF click;
    ScrollValues expected;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class AutoScroll : public ::testing::TestWithParam<ClickCase> {};

TEST_P(AutoScroll, ScrollsTowardsTheEdgeClickedNear)
{
    const ClickCase& c = GetParam();
    const FormLayout layout = formResize(area, c.picture, c.viewPosition, true, 0);
    const ScrollValues values = autoScrollView(c.click, area, c.picture, c.viewPosition, layout);
    EXPECT_EQ(values.h, c.expected.h);
    EXPECT_EQ(values.v, c.expected.v);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, AutoScroll,
    ::testing::Values(ClickCase{"Middle", {1000, 1000}, {-100, -100}, {350, 300}, {100, 100}},
                      ClickCase{"LeftEdge", {1000, 1000}, {-300, 0}, {320, 200}, {280, 0}},
                      // Scrolled by less than 2 % of the width: exactly back to the start.
                      ClickCase{"LeftEdgeNearTheStart", {1000, 1000}, {-10, 0}, {30, 200}, {0, 0}},
                      ClickCase{"LeftEdgeUnscrolled", {1000, 1000}, {0, 0}, {10, 200}, {0, 0}},
                      ClickCase{"RightEdge", {1000, 1000}, {0, 0}, {450, 200}, {20, 0}},
                      ClickCase{"RightEdgeAtTheFarEnd", {1000, 1000}, {-516, 0}, {966, 200}, {516, 0}},
                      ClickCase{"TopEdge", {1000, 1000}, {0, -100}, {200, 110}, {0, 80}},
                      ClickCase{"BottomEdge", {1000, 1000}, {0, 0}, {200, 340}, {0, 20}},
                      ClickCase{"Corner", {1000, 1000}, {0, 0}, {450, 340}, {20, 20}},
                      // 2 % of 1025 is 20.5, written to the bar halves to even.
                      ClickCase{"HalvesToEven", {1025, 1075}, {0, 0}, {450, 340}, {20, 22}},
                      ClickCase{"PictureThatFits", {300, 200}, {0, 0}, {290, 195}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kg
