#include "view/zoom.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(ZoomLadder, StepsThroughElevenScalesAndStopsAtBothEnds)
{
    const std::vector<int> ladder{-6, -5, -4, -3, -2, -1, 2, 3, 4, 5, 6};
    for (std::size_t i = 0; i + 1 < ladder.size(); ++i) {
        EXPECT_EQ(zoomedIn(ladder[i]), ladder[i + 1]) << ladder[i];
        EXPECT_EQ(zoomedOut(ladder[i + 1]), i + 1 == 6 ? 1 : ladder[i]) << ladder[i + 1];
    }
    // Out from a magnification passes through 1, in from a reduction through -1.
    EXPECT_EQ(zoomedOut(2), 1);
    EXPECT_EQ(zoomedOut(1), -2);
    EXPECT_EQ(zoomedIn(1), 2);
    EXPECT_EQ(zoomedIn(6), 6);
    EXPECT_EQ(zoomedOut(-6), -6);
}

TEST(ZoomLadder, FactorsCaptionsAndExtents)
{
    struct Case {
        int level;
        float factor;
        const char* caption;
        std::int64_t extentOf10;
    };
    for (const Case& c :
         {Case{1, 1.0f, "(1:1)", 10}, Case{-1, 1.0f, "(1:1)", 10}, Case{3, 3.0f, "(3:1)", 30},
          Case{-3, 1.0f / 3, "(1:3)", 4}, Case{-6, 1.0f / 6, "(1:6)", 2}, Case{6, 6.0f, "(6:1)", 60}}) {
        EXPECT_EQ(zoomFactorOf(c.level), c.factor) << c.level;
        EXPECT_EQ(zoomCaption(c.level, "old"), c.caption) << c.level;
        EXPECT_EQ(zoomedExtent(10, zoomFactorOf(c.level)), c.extentOf10) << c.level;
    }
    EXPECT_EQ(zoomCaption(0, "(2:1)"), "(2:1)");
}

} // namespace
} // namespace kg
