#include "view/canvas_grid.h"

#include <gtest/gtest.h>
#include <random>

namespace kg {
namespace {

bool overlaps(const CanvasBox& a, const CanvasBox& b)
{
    return !(a.right < b.left || a.left > b.right || a.bottom < b.top || a.top > b.bottom);
}

// Whatever the boxes, every one that reaches into an area is among those the grid
// gives, in ascending order and once each; boxes added after the build included.
TEST(CanvasGrid, GivesEveryBoxThatReachesIntoAnAreaInOrder)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(-500, 20000);
    std::uniform_real_distribution<double> size(0, 40);
    std::vector<CanvasBox> boxes;
    const auto addBox = [&] {
        const double left = anywhere(random);
        const double top = anywhere(random);
        boxes.push_back({left, top, left + size(random), top + size(random)});
    };
    for (int i = 0; i < 20000; ++i)
        addBox();
    boxes.push_back({-1e300, 5, 1e300, 6}); // absurdly far: checked on every query
    boxes.push_back({0, 0, 19000, 19000});  // over many cells
    CanvasGrid grid;
    grid.update(boxes);
    for (int i = 0; i < 300; ++i) // fewer than a rebuild waits for
        addBox();
    grid.update(boxes);

    std::vector<std::uint32_t> found;
    for (int q = 0; q < 200; ++q) {
        const double left = anywhere(random);
        const double top = anywhere(random);
        const CanvasBox area{left, top, left + 300, top + 200};
        ASSERT_FALSE(grid.query(boxes, area, found));
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end()));
        ASSERT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!overlaps(boxes[i], area))
                continue;
            ASSERT_TRUE(std::binary_search(found.begin(), found.end(), static_cast<std::uint32_t>(i)))
                << "box " << i << " missing for query " << q;
        }
        // A superset, but not everything: the grid does its job.
        EXPECT_LT(found.size(), boxes.size() / 10);
    }
    // An area over nearly all of them is better walked whole.
    EXPECT_TRUE(grid.query(boxes, CanvasBox{-500, -500, 20100, 20100}, found));
}

TEST(CanvasGrid, ClearingForgetsAndManyAdditionsRebuild)
{
    std::vector<CanvasBox> boxes{{0, 0, 1, 1}};
    CanvasGrid grid;
    grid.update(boxes);
    std::vector<std::uint32_t> found;
    const bool all = grid.query(boxes, CanvasBox{0, 0, 2, 2}, found);
    EXPECT_TRUE(all || found == std::vector<std::uint32_t>{0});
    for (int i = 0; i < 10000; ++i)
        boxes.push_back({1000.0 + i, 1000, 1001.0 + i, 1001});
    grid.update(boxes);
    EXPECT_FALSE(grid.query(boxes, CanvasBox{5000, 990, 5010, 1010}, found));
    EXPECT_LT(found.size(), 600u); // of 10,001
    EXPECT_NE(std::find(found.begin(), found.end(), 4001u), found.end());

    grid.clear();
    boxes.clear();
    grid.update(boxes);
    EXPECT_FALSE(grid.query(boxes, CanvasBox{0, 0, 2, 2}, found));
    EXPECT_TRUE(found.empty());
}

} // namespace
} // namespace kg
