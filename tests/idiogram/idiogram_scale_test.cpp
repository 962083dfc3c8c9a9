#include "idiogram/idiogram_drawing.h"
#include "idiogram/retained_picture.h"
#include "picture_pixels.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

using test::colorAt;

// The ruler as its rows and columns say it: a spine at x = 5 from y = 10 to 510, a short
// tick to x = 13 every 25 pixels (5 %), a long one to x = 17 every 50 pixels (10 %).
bool onScale(int x, int y)
{
    const int d = y - 10;
    if (d < 0 || d > 500)
        return false;
    if (x == 5)
        return true;
    if (x < 5 || d % 25 != 0)
        return false;
    return x <= (d % 50 == 0 ? 17 : 13);
}

TEST(IdiogramScale, DrawsTheRulerAndLeavesThePenWhereTheFirstBarStandsFrom)
{
    RetainedPicture picture;
    drawIdiogramScale(picture);
    const QImage& image = picture.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(colorAt(image, x, y), onScale(x, y) ? "0x000000" : "0xFFFFFF") << x << "," << y;
    }
    EXPECT_EQ(picture.pen().x, 15);
}

} // namespace
} // namespace kg
