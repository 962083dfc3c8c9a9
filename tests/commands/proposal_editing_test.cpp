#include "commands/proposal_editing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace kg {
namespace {

// A straight proposal from (0, 0) to (100, 0), a point each pixel, its centromere at 30.
Proposal straight()
{
    Proposal proposal;
    for (int x = 0; x <= 100; ++x)
        proposal.axis.push_back({static_cast<double>(x), 0});
    proposal.length = 100;
    proposal.centromere = PointF{30, 0};
    proposal.centromereAt = 30;
    return proposal;
}

TEST(ProposalEditing, TheCentromereFollowsThePointerAlongTheAxisAndTipsCutOrContinueIt)
{
    const struct {
        std::string name;
        Proposal changed;
        PointF first, last;
        double length, centromereAt;
    } cases[] = {
        {"centromere moved", withCentromereNear(straight(), {60, 5}), {0, 0}, {100, 0}, 100, 60},
        {"centromere past a tip", withCentromereNear(straight(), {130, -4}), {0, 0}, {100, 0}, 100, 100},
        {"first tip in", withTipAt(straight(), true, {10.5, 3}), {10.5, 0}, {100, 0}, 89.5, 19.5},
        {"first tip out", withTipAt(straight(), true, {-20, 0}), {-20, 0}, {100, 0}, 120, 50},
        {"last tip in", withTipAt(straight(), false, {50, -2}), {0, 0}, {50, 0}, 50, 30},
        {"last tip over the centromere", withTipAt(straight(), false, {20, 1}), {0, 0}, {20, 0}, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.changed.axis.front(), c.first);
        EXPECT_EQ(c.changed.axis.back(), c.last);
        EXPECT_NEAR(c.changed.length, c.length, 1e-9);
        EXPECT_NEAR(c.changed.centromereAt, c.centromereAt, 1e-9);
        ASSERT_TRUE(c.changed.centromere);
        EXPECT_EQ(projectOntoAxis(c.changed.axis, *c.changed.centromere).distance, 0);
    }
}

TEST(ProposalEditing, ASplitCutsTheAxisInTwoAndKeepsTheCentromereWithItsPart)
{
    const struct {
        std::string name;
        PointF at;
        double firstLength;
        bool centromereFirst;
    } cases[] = {
        {"beyond the centromere", {60.5, 4}, 60.5, true},
        {"before the centromere", {20, -3}, 20, false},
        {"on a vertex", {50, 0}, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parts = splitAt(straight(), c.at, 10);
        ASSERT_TRUE(parts);
        const auto& [first, second] = *parts;
        EXPECT_EQ(first.axis.front(), (PointF{0, 0}));
        EXPECT_EQ(first.axis.back(), (PointF{c.at.x, 0}));
        EXPECT_EQ(second.axis.front(), (PointF{c.at.x, 0}));
        EXPECT_EQ(second.axis.back(), (PointF{100, 0}));
        EXPECT_EQ(std::ranges::adjacent_find(first.axis), first.axis.end());
        EXPECT_EQ(std::ranges::adjacent_find(second.axis), second.axis.end());
        EXPECT_NEAR(first.length, c.firstLength, 1e-9);
        EXPECT_NEAR(second.length, 100 - c.firstLength, 1e-9);
        const Proposal& holder = c.centromereFirst ? first : second;
        const Proposal& other = c.centromereFirst ? second : first;
        ASSERT_TRUE(holder.centromere);
        EXPECT_EQ(*holder.centromere, (PointF{30, 0}));
        EXPECT_NEAR(holder.centromereAt, c.centromereFirst ? 30 : 30 - c.firstLength, 1e-9);
        EXPECT_FALSE(other.centromere);
        EXPECT_EQ(other.centromereAt, 0);
    }
    EXPECT_FALSE(splitAt(straight(), {5, 0}, 10)) << "a part shorter than allowed";
    EXPECT_FALSE(splitAt(straight(), {95, 0}, 10));
}

} // namespace
} // namespace kg
