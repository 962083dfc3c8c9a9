#include "view/view_renderer.h"
#include "view/zoom.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace kg {
namespace {

const QRgb white = qRgb(255, 255, 255);

// Every pixel a colour of its own, so a wrong source pixel cannot go unnoticed.
QRgb colourOf(int x, int y)
{
    return qRgb(10 + x, 100 + y, 7 * x + 3 * y);
}

// At most 256 pixels, one palette entry each.
QImage indexedBitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            palette << colourOf(x, y);
    }
    bitmap.setColorTable(palette);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, static_cast<uint>(y * width + x));
    }
    return bitmap;
}

QImage rgbBitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, colourOf(x, y));
    }
    return bitmap;
}

struct ScaleCase {
    const char* name;
    int level;
    QSize bitmap;
    QPoint origin;
    QSize target;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class NearestNeighbour : public ::testing::TestWithParam<ScaleCase> {};

// The image pixel a view pixel shows, worked out independently of the renderer.
QRgb expectedAt(int viewX, int viewY, int level, QSize bitmap)
{
    const int x = level > 0 ? viewX / level : viewX * -level;
    const int y = level > 0 ? viewY / level : viewY * -level;
    if (x >= bitmap.width() || y >= bitmap.height())
        return white;
    return colourOf(x, y);
}

TEST_P(NearestNeighbour, CopiesEachImagePixelUnchanged)
{
    const ScaleCase& c = GetParam();
    for (const QImage& bitmap : {indexedBitmap(c.bitmap.width(), c.bitmap.height()),
                                 rgbBitmap(c.bitmap.width(), c.bitmap.height())}) {
        QImage target(c.target, QImage::Format_RGB32);
        renderView(target, c.origin, bitmap, DisplayLookup{}, zoomFactorOf(c.level), Canvas{});
        for (int y = 0; y < c.target.height(); ++y) {
            for (int x = 0; x < c.target.width(); ++x) {
                ASSERT_EQ(target.pixel(x, y),
                          expectedAt(c.origin.x() + x, c.origin.y() + y, c.level, c.bitmap))
                    << "format " << bitmap.format() << " at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, NearestNeighbour,
                         ::testing::Values(ScaleCase{"ThreeToOne", 3, {3, 2}, {0, 0}, {9, 6}},
                                           ScaleCase{"OneToTwo", -2, {5, 4}, {0, 0}, {3, 2}},
                                           ScaleCase{"ThreeToOneScrolled", 3, {4, 4}, {4, 2}, {5, 7}},
                                           ScaleCase{"OneToThreeScrolled", -3, {20, 10}, {2, 1}, {4, 2}},
                                           // The target reaches past the picture's far edges.
                                           ScaleCase{"BeyondThePicture", 2, {3, 2}, {3, 1}, {6, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewRenderer, DrawsTheCanvasOverTheBitmapWhereverItCrossesTheViewport)
{
    const QImage bitmap = rgbBitmap(40, 40);
    Canvas canvas;
    // Both ends lie outside the viewport; only the middle crosses it.
    canvas.line({-500, 25}, {500, 25}, colors::red, LineStyle::Solid);
    canvas.circle({12, 12}, 3, colors::black);
    canvas.circle({1000, 1000}, 3, colors::black);

    QImage target(20, 20, QImage::Format_RGB32);
    renderView(target, {10, 10}, bitmap, DisplayLookup{}, 1.0f, canvas);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(target.pixel(x, 15), qRgb(255, 0, 0)) << x;
    EXPECT_EQ(target.pixel(2, 5), qRgb(0, 0, 0));    // the circle's bottom, three below its centre
    EXPECT_EQ(target.pixel(2, 2), colourOf(12, 12)); // its centre shows the bitmap
    EXPECT_EQ(target.pixel(19, 19), colourOf(29, 29));
}

TEST(ViewRenderer, ACopyAtOneToOneIsTheBitmapsSizeWithOrWithoutTheBitmap)
{
    const QImage bitmap = rgbBitmap(30, 20);
    Canvas canvas;
    canvas.line({0, 5}, {29, 5}, colors::magenta, LineStyle::Solid);
    const QImage composite = renderPicture(bitmap, DisplayLookup{}, canvas);
    ASSERT_EQ(composite.size(), bitmap.size());
    EXPECT_EQ(composite.pixel(3, 4), colourOf(3, 4));
    EXPECT_EQ(composite.pixel(29, 5), qRgb(255, 0, 255));

    canvas.clear(false);
    canvas.line({0, 5}, {29, 5}, colors::magenta, LineStyle::Solid);
    const QImage tracing = renderPicture(bitmap, DisplayLookup{}, canvas);
    EXPECT_EQ(tracing.pixel(3, 4), white);
    EXPECT_EQ(tracing.pixel(29, 19), white);
    EXPECT_EQ(tracing.pixel(29, 5), qRgb(255, 0, 255));
}

TEST(ViewRenderer, AreasPaintedApartJoinWithoutSeams)
{
    Canvas canvas;
    canvas.clear(false);
    canvas.line({-7, 3}, {52, 26}, colors::red, LineStyle::Solid);
    canvas.line({45, -2}, {3, 29}, colors::orange, LineStyle::Dotted);
    canvas.circle({19.6, 14.4}, 6, colors::black);
    QImage whole(40, 30, QImage::Format_RGB32);
    renderView(whole, {0, 0}, QImage(), DisplayLookup{}, 1.0f, canvas);
    for (const QRect part : {QRect(0, 0, 17, 30), QRect(17, 0, 23, 11), QRect(17, 11, 23, 19)}) {
        QImage piece(part.size(), QImage::Format_RGB32);
        renderView(piece, part.topLeft(), QImage(), DisplayLookup{}, 1.0f, canvas);
        EXPECT_EQ(piece, whole.copy(part)) << part.x() << "," << part.y();
    }
}

TEST(ViewRenderer, PositionsThatAreNotNumbersOrAbsurdlyFarAreHarmless)
{
    Canvas canvas;
    canvas.line({std::nan(""), 0}, {5, 5}, colors::red, LineStyle::Solid);
    canvas.circle({0, std::numeric_limits<double>::infinity()}, 3, colors::red);
    EXPECT_EQ(canvas.size(), 0u);
    canvas.line({-1e300, 5}, {1e300, 5}, colors::red, LineStyle::Solid);
    canvas.circle({1e300, 1e300}, 1e300, colors::red);
    QImage target(10, 10, QImage::Format_RGB32);
    renderView(target, {0, 0}, QImage(), DisplayLookup{}, 1.0f, canvas);
    EXPECT_EQ(target.pixel(4, 5), qRgb(255, 0, 0));
}

TEST(ViewRenderer, DottedLinesLeaveGaps)
{
    Canvas canvas;
    canvas.clear(false);
    canvas.line({0, 2}, {30, 2}, colors::orange, LineStyle::Dotted);
    QImage target(31, 5, QImage::Format_RGB32);
    renderView(target, {0, 0}, QImage(), DisplayLookup{}, 1.0f, canvas);
    int drawn = 0;
    for (int x = 0; x <= 30; ++x)
        drawn += target.pixel(x, 2) == qRgb(255, 128, 0) ? 1 : 0;
    EXPECT_GT(drawn, 8);
    EXPECT_LT(drawn, 23);
}

TEST(ViewRenderer, TextIsDrawnTransparentlyBelowAndRightOfItsCorner)
{
    Canvas canvas;
    TextStyle style;
    style.pointSize = 18;
    style.bold = true;
    style.color = colors::red;
    canvas.text({20, 10}, "HW", style);

    const QImage bitmap = rgbBitmap(120, 60);
    QImage target(120, 60, QImage::Format_RGB32);
    renderView(target, {0, 0}, bitmap, DisplayLookup{}, 1.0f, canvas);
    int inked = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (target.pixel(x, y) == colourOf(x, y))
                continue;
            ++inked;
            EXPECT_GE(x, 20);
            EXPECT_GE(y, 10);
        }
    }
    EXPECT_GT(inked, 20);
    // Between the glyphs the bitmap shows through.
    EXPECT_EQ(target.pixel(21, 11), colourOf(21, 11));
}

// A screen of two device pixels per view pixel: each image pixel an exact block of
// device pixels at every zoom, lines one device pixel wide.
TEST(ViewRenderer, AtTwoDevicePixelsPerViewPixelEachImagePixelIsAnExactBlock)
{
    const QImage bitmap = rgbBitmap(12, 9);
    const struct {
        int level;
        int block;  // device pixels per image pixel across, when magnified ...
        int stride; // ... or image pixels per device pixel, when reduced
    } cases[] = {{1, 2, 1}, {3, 6, 1}, {-2, 1, 1}, {-4, 1, 2}};
    for (const auto& c : cases) {
        QImage target(24, 18, QImage::Format_RGB32);
        renderView(target, {0, 0}, bitmap, DisplayLookup{}, zoomFactorOf(c.level), Canvas{}, 2);
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const int imageX = x / c.block * c.stride;
                const int imageY = y / c.block * c.stride;
                const QRgb expected = imageX < 12 && imageY < 9 ? colourOf(imageX, imageY) : white;
                ASSERT_EQ(target.pixel(x, y), expected) << "level " << c.level << " at " << x << "," << y;
            }
        }
    }

    Canvas canvas;
    canvas.clear(false);
    canvas.line({2, 5}, {20, 5}, colors::red, LineStyle::Solid);
    QImage target(48, 20, QImage::Format_RGB32);
    renderView(target, {0, 0}, QImage(), DisplayLookup{}, 1.0f, canvas, 2);
    EXPECT_EQ(target.pixel(20, 10), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(40, 10), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(20, 9), white);
    EXPECT_EQ(target.pixel(20, 11), white);
}

} // namespace
} // namespace kg
