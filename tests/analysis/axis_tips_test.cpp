#include "analysis/axis_tips.h"

#include "analysis/object_mask.h"
#include "analysis/object_signal.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace kg {
namespace {

// A long bar whose signal fades to the right a little with every pixel but stays far above half its
// level for more than the stretch a tip is looked for in: an axis along only its middle stays within
// that stretch, where the last two samples differ too little to say where half would be.
TEST(AxisToTips, EndsWithinTheStretchLookedAtWhereTheSignalNeverFallsToHalf)
{
    constexpr int width = 400;
    constexpr int height = 60;
    BytePlane flattened(width, height);
    ObjectMask mask;
    mask.inside = BytePlane(width, height);
    for (int y = 20; y < 40; ++y) {
        for (int x = 10; x < 390; ++x) {
            flattened.at(x, y) = static_cast<std::uint8_t>(std::min(255, 443 - x));
            mask.inside.at(x, y) = 1;
        }
    }
    mask.halfWidth = 10;
    const ObjectSignal signal(flattened, mask, 0);
    const double barWidth = 20;
    // One way on from each end, not moved over to a cap's middle and looked for again.
    TipParameters parameters;
    parameters.centred = false;
    const Polyline axis = axisToTips({{150, 30}, {250, 30}}, signal, barWidth, parameters);
    ASSERT_GE(axis.size(), 2u);
    const double furthest = parameters.reach * barWidth + 1;
    EXPECT_LE(axis.back().x, 250 - parameters.trim * barWidth + furthest);
    EXPECT_GE(axis.front().x, 150 + parameters.trim * barWidth - furthest);
}

} // namespace
} // namespace kg
