#include "idiogram/retained_picture.h"
#include "picture_pixels.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace kg {
namespace {

using test::colorAt;
using test::hex;

constexpr Color ink = 0x00204080;
const std::string white = "0xFFFFFF";

TEST(RetainedPicture, StartsWhiteAtItsInitialSizeWithThePenAtTheOrigin)
{
    const RetainedPicture picture;
    const QImage& image = picture.image();
    EXPECT_EQ(image.size(), QSize(603, 549));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(colorAt(image, x, y), white) << x << "," << y;
    }
    EXPECT_EQ(picture.pen(), (PointF{0, 0}));
}

struct PenCase {
    const char* name;
    std::function<void(RetainedPicture&)> draw;
    PointF pen;
    friend void PrintTo(const PenCase& c, std::ostream* os) { *os << c.name; }
};

class PenAfterShape : public ::testing::TestWithParam<PenCase> {};

TEST_P(PenAfterShape, IsTheEndCornerOrTheCentre)
{
    RetainedPicture picture;
    picture.setPen({1, 1});
    GetParam().draw(picture);
    EXPECT_EQ(picture.pen(), GetParam().pen);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PenAfterShape,
                         ::testing::Values(PenCase{"line",
                                                   [](RetainedPicture& p) {
                                                       p.line({10, 20}, {30, 40.5}, ink);
                                                   },
                                                   {30, 40.5}},
                                           PenCase{"rectangle",
                                                   [](RetainedPicture& p) {
                                                       p.rectangle({50, 60}, {20, 10}, ink);
                                                   },
                                                   {20, 10}},
                                           PenCase{"circle",
                                                   [](RetainedPicture& p) {
                                                       p.circle({31, 110.25}, 3, ink);
                                                   },
                                                   {31, 110.25}},
                                           PenCase{"filled circle",
                                                   [](RetainedPicture& p) {
                                                       p.filledCircle({40, 50}, 5, ink);
                                                   },
                                                   {40, 50}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(RetainedPicture, LineCoversBothEndPixelsAndNothingBeyond)
{
    RetainedPicture picture;
    picture.line({10, 20}, {14, 20}, ink);
    picture.line({40, 30}, {40, 25}, ink);
    for (int x = 10; x <= 14; ++x)
        EXPECT_EQ(colorAt(picture.image(), x, 20), hex(ink)) << x;
    EXPECT_EQ(colorAt(picture.image(), 9, 20), white);
    EXPECT_EQ(colorAt(picture.image(), 15, 20), white);
    for (int y = 25; y <= 30; ++y)
        EXPECT_EQ(colorAt(picture.image(), 40, y), hex(ink)) << y;
    EXPECT_EQ(colorAt(picture.image(), 40, 24), white);
    EXPECT_EQ(colorAt(picture.image(), 40, 31), white);
}

TEST(RetainedPicture, RectangleIsAnOutlineThroughBothCornersWhicheverComesFirst)
{
    for (const auto& [corner, opposite] : {std::pair{PointF{30, 10}, PointF{32, 20}}, {{32, 20}, {30, 10}}}) {
        RetainedPicture picture;
        picture.filledCircle({31, 15}, 1, 0x00FF0000);
        picture.rectangle(corner, opposite, ink);
        const QImage& image = picture.image();
        for (int y = 9; y <= 21; ++y) {
            for (int x = 29; x <= 33; ++x) {
                const bool outline = (x == 30 || x == 32) && y >= 10 && y <= 20;
                const bool edge = (y == 10 || y == 20) && x >= 30 && x <= 32;
                const bool inner = x == 31 && y >= 14 && y <= 16;
                if (inner)
                    continue;
                EXPECT_EQ(colorAt(image, x, y), outline || edge ? hex(ink) : white) << x << "," << y;
            }
        }
        // The interior keeps what was drawn there before.
        EXPECT_EQ(colorAt(image, 31, 15), "0xFF0000");
    }
}

TEST(RetainedPicture, CircleIsAnOutlineAndAFilledCircleIsFilledToTheSameRadius)
{
    RetainedPicture picture;
    picture.circle({50, 50}, 3, ink);
    picture.filledCircle({80, 50}, 3, ink);
    const QImage& image = picture.image();
    for (int cx : {50, 80}) {
        EXPECT_EQ(colorAt(image, cx - 3, 50), hex(ink)) << cx;
        EXPECT_EQ(colorAt(image, cx + 3, 50), hex(ink)) << cx;
        EXPECT_EQ(colorAt(image, cx, 47), hex(ink)) << cx;
        EXPECT_EQ(colorAt(image, cx, 53), hex(ink)) << cx;
        EXPECT_EQ(colorAt(image, cx - 4, 50), white) << cx;
        EXPECT_EQ(colorAt(image, cx + 4, 50), white) << cx;
        EXPECT_EQ(colorAt(image, cx, 46), white) << cx;
        EXPECT_EQ(colorAt(image, cx, 54), white) << cx;
    }
    for (int dx = -1; dx <= 1; ++dx) {
        EXPECT_EQ(colorAt(image, 50 + dx, 50), white) << dx;
        EXPECT_EQ(colorAt(image, 80 + dx, 50), hex(ink)) << dx;
    }
}

TEST(RetainedPicture, GrowsToHoldAShapeBeyondItKeepingWhatIsDrawn)
{
    RetainedPicture picture;
    picture.line({5, 10}, {5, 510}, ink);
    picture.circle({700, 20}, 3, ink);
    EXPECT_GE(picture.image().width(), 704);
    EXPECT_EQ(picture.image().height(), 549);
    picture.rectangle({650, 500}, {652, 600}, ink);
    const QImage& image = picture.image();
    EXPECT_GE(image.height(), 601);
    EXPECT_EQ(colorAt(image, 5, 10), hex(ink));
    EXPECT_EQ(colorAt(image, 5, 510), hex(ink));
    EXPECT_EQ(colorAt(image, 703, 20), hex(ink));
    EXPECT_EQ(colorAt(image, 650, 600), hex(ink));
    EXPECT_EQ(colorAt(image, 652, 600), hex(ink));
    EXPECT_EQ(colorAt(image, 620, 20), white);
    EXPECT_EQ(colorAt(image, 5, 580), white);
    EXPECT_EQ(colorAt(image, image.width() - 1, image.height() - 1), white);
}

// Shapes that take the picture past its edges bit by bit, right and down, with circles and
// outlines that end on the edge of the moment and shapes partly off its top-left corner.
void drawGrowingPicture(RetainedPicture& picture)
{
    for (int i = 0; i < 300; ++i) {
        const double x = 600 + 7.5 * i;
        const Color colour = static_cast<Color>(0x00102030 + i * 0x00010203);
        picture.rectangle({x, 10}, {x + 2, 40 + 2.0 * i}, colour);
        picture.circle({x + 1, 300}, 3, colour);
        picture.filledCircle({x + 6, 520.0 + i}, 5, colour);
        picture.line({x - 20, -5}, {x + 4.5, 560.5 + i}, colour);
    }
    picture.circle({-2, -2}, 6, ink);
    picture.rectangle({-10, 100}, {20, 120}, ink);
}

TEST(RetainedPicture, GrowingStepByStepDrawsWhatAPictureOfTheFinalSizeDraws)
{
    RetainedPicture grown;
    drawGrowingPicture(grown);
    const QImage& picture = grown.image();

    // The same shapes on a picture that had its final size before the first of them: a
    // white stroke to its last pixel changes no pixel but its size.
    RetainedPicture laidOut;
    laidOut.line({0, 0}, {picture.width() - 1.0, picture.height() - 1.0}, 0x00FFFFFF);
    drawGrowingPicture(laidOut);
    const QImage& expected = laidOut.image();

    ASSERT_EQ(picture.size(), expected.size());
    EXPECT_EQ(picture.size(), QSize(2855, 861)) << "as far as the shapes reach";
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(colorAt(picture, x, y), colorAt(expected, x, y)) << x << "," << y;
    }
}

TEST(RetainedPicture, ShapesFarOffOrUndefinedNeitherBreakNorBloatThePicture)
{
    RetainedPicture picture;
    picture.line({30, 10}, {30, 1e300}, ink);
    picture.circle({31, std::numeric_limits<double>::quiet_NaN()}, 3, ink);
    picture.filledCircle({31, 40}, std::numeric_limits<double>::infinity(), ink);
    const QImage& image = picture.image();
    EXPECT_LE(image.width(), 16384);
    EXPECT_LE(image.height(), 16384);
    EXPECT_EQ(colorAt(image, 30, 10), hex(ink));
    EXPECT_EQ(colorAt(image, 30, 548), hex(ink));
}

} // namespace
} // namespace kg
