#include "view/fit_zoom.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(FitZoomLevel, LargestLevelThatShowsTheWholeImageWithoutScrollBars)
{
    // 1000 x 800 for the picture, a vertical bar 16 wide, no status bar inside.
    const ViewArea window{1000, 800, 0, 16, 16};
    struct Case {
        QSize image;
        ViewArea area;
        int level;
    };
    const Case cases[] = {
        {{100, 80}, window, 6},                    // small: the top of the ladder
        {{640, 480}, window, 1},                   // 2:1 is too wide; 1:1 is level 1, never -1
        {{492, 400}, window, 2},                   // 984 x 800 at 2:1 fills it exactly
        {{493, 400}, window, 1},                   // one image pixel more is two view pixels too many
        {{2952, 2000}, window, -3},                // 984 wide at 1:3
        {{3000, 2000}, window, -4},                // the width less the vertical bar decides
        {{500, 4000}, window, -5},                 // tall: 800 high at 1:5
        {{500, 4001}, window, -6},                 // a partly covered view pixel counts whole
        {{9000, 9000}, window, -6},                // nothing fits: the smallest reduction
        {{640, 480}, {1000, 820, 20, 16, 16}, 1},  // the status bar's height is not the picture's
        {{640, 481}, {1000, 500, 20, 16, 16}, -2}, // 241 high at 1:2 in 480
        {{10, 10}, {0, 0, 0, 16, 16}, -6},         // a window with no room
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitZoomLevel(c.image, c.area), c.level)
            << c.image.width() << " x " << c.image.height() << " in " << c.area.W << " x " << c.area.H;
}

} // namespace
} // namespace kg
