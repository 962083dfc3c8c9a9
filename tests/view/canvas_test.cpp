#include "view/canvas.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <random>

namespace kg {
namespace {

// A canvas of many overlapping lines, circles and a few texts, some at negative
// positions, as a long session at a high zoom leaves it.
void drawScene(Canvas& canvas, std::mt19937& random, int shapes)
{
    std::uniform_real_distribution<double> anywhere(-300, 1500);
    std::uniform_real_distribution<double> step(-30, 30);
    std::uniform_int_distribution<int> kind(0, 41);
    const Color colours[] = {colors::red, colors::black, colors::orange, rgb(0, 160, 255)};
    for (int i = 0; i < shapes; ++i) {
        const PointF from{anywhere(random), anywhere(random)};
        const Color colour = colours[static_cast<std::size_t>(i) % 4];
        const int what = kind(random);
        if (what == 0) {
            TextStyle style;
            style.pointSize = 30;
            style.color = colour;
            canvas.text(from, "p arm " + std::to_string(i), style,
                        i % 2 == 0 ? std::optional<Color>(colors::white) : std::nullopt);
        } else if (what == 41) {
            canvas.box(from, {from.x + 3 * step(random), from.y + step(random) / 4}, colour);
        } else if (what < 10) {
            canvas.circle(from, 1 + what % 6, colour);
        } else {
            canvas.line(from, {from.x + step(random), from.y + step(random)}, colour,
                        what % 7 == 0 ? LineStyle::Dotted : LineStyle::Solid);
        }
    }
}

// What lies beneath: a colour of each device pixel's own.
void background(QImage& into, QPoint origin)
{
    for (int y = 0; y < into.height(); ++y) {
        for (int x = 0; x < into.width(); ++x)
            into.setPixel(x, y, qRgb((origin.x() + x) & 0xFF, (origin.y() + y) & 0xFF, 150));
    }
}

QImage painted(const Canvas& canvas, QRect area)
{
    QImage target(area.size(), QImage::Format_RGB32);
    canvas.paintKept(target, area.topLeft(), 1, {background, {1, 2, 3, 4}});
    return target;
}

// Drawn straight: every operation in order, as the display list means it; view point
// (-1000, -1000) at pixel (0, 0).
QImage reference(const Canvas& canvas)
{
    Canvas copy;
    copy.clear(canvas.showsBitmap());
    for (std::size_t i = 0; i < canvas.size(); ++i) {
        const CanvasOp op = canvas.op(i);
        switch (op.kind) {
        case CanvasOp::Kind::Line:
            copy.line(op.from, op.to, op.color, op.style);
            break;
        case CanvasOp::Kind::Circle:
            copy.circle(op.from, op.radius, op.color);
            break;
        case CanvasOp::Kind::Text:
            copy.text(op.from, canvas.textAt(i).text, canvas.textAt(i).style, canvas.textAt(i).box);
            break;
        case CanvasOp::Kind::Box:
            copy.box(op.from, op.to, op.color);
            break;
        }
    }
    QImage whole(3000, 3000, QImage::Format_RGB32);
    background(whole, QPoint(-1000, -1000));
    copy.paint(whole, QPoint(-1000, -1000));
    return whole;
}

void expectSame(const QImage& got, const QImage& expected, const char* what)
{
    ASSERT_EQ(got.size(), expected.size());
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x)
            ASSERT_EQ(got.pixel(x, y), expected.pixel(x, y)) << what << " at " << x << "," << y;
    }
}

TEST(Canvas, KeptTilesShowWhatDrawingEveryOperationInOrderShows)
{
    std::mt19937 random(5);
    Canvas canvas;
    const QRect areas[] = {QRect(0, 0, 700, 500), QRect(-250, 130, 333, 77), QRect(600, 900, 900, 700),
                           QRect(255, 255, 3, 3)};
    const auto expectAreas = [&](const char* what) {
        const QImage expected = reference(canvas);
        for (const QRect& area : areas)
            expectSame(painted(canvas, area), expected.copy(area.translated(1000, 1000)), what);
    };
    drawScene(canvas, random, 2000);
    expectAreas("first paint");
    // Painted again from the tiles kept, and after more was drawn on them.
    drawScene(canvas, random, 300);
    expectAreas("after more was drawn");
    // Many more: the grid is built afresh beneath the tiles.
    drawScene(canvas, random, 4500);
    expectAreas("after a rebuild");
}

// A large area is drawn in bands of rows at once, the picture beneath, the image-pixel
// operations and the tiles kept from it alike; small pieces are drawn whole, one at a time.
TEST(Canvas, AnAreaDrawnInBandsShowsWhatItsPiecesShowDrawnOneByOne)
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> anywhere(-20, 1100);
    std::uniform_real_distribution<double> step(-6, 6);
    Canvas canvas;
    for (int chromosome = 0; chromosome < 300; ++chromosome) {
        PointF at{anywhere(random), anywhere(random) * 0.7};
        const Color colour = chromosome % 3 == 0 ? colors::red : rgb(0, 160, 255);
        canvas.imageCircle(at, 1, colour);
        for (int i = 0; i < 40; ++i) {
            const PointF next{at.x + step(random), at.y + step(random)};
            canvas.imageCircle(next, i == 20 ? 6 : 1, i == 20 ? colors::black : colour);
            canvas.imageLine(at, next, colour, i % 9 == 0 ? LineStyle::Dotted : LineStyle::Solid);
            at = next;
        }
    }
    canvas.setZoom(1.5f, true);
    TextStyle style;
    style.pointSize = 20;
    canvas.text({700, 600}, "q arm", style);

    const QRect whole(-20, -10, 1700, 1200);
    const QImage drawn = painted(canvas, whole);
    for (int y = whole.top(); y <= whole.bottom(); y += 300) {
        for (int x = whole.left(); x <= whole.right(); x += 425) {
            const QRect area(x, y, 425, 300);
            QImage piece(area.size(), QImage::Format_RGB32);
            background(piece, area.topLeft());
            canvas.paint(piece, area.topLeft());
            expectSame(piece, drawn.copy(area.translated(-whole.topLeft())), "a piece drawn alone");
        }
    }
    const QRect again(233, 101, 900, 650);
    expectSame(painted(canvas, again), drawn.copy(again.translated(-whole.topLeft())), "from the tiles kept");
}

TEST(Canvas, ClearingOrAnotherBackgroundDropsWhatWasKept)
{
    Canvas canvas;
    canvas.line({0, 5}, {50, 5}, colors::red, LineStyle::Solid);
    EXPECT_EQ(painted(canvas, QRect(0, 0, 60, 10)).pixel(20, 5), qRgb(255, 0, 0));
    canvas.clear(true);
    canvas.line({0, 7}, {50, 7}, colors::black, LineStyle::Solid);
    const QImage after = painted(canvas, QRect(0, 0, 60, 10));
    EXPECT_EQ(after.pixel(20, 5), qRgb(20, 5, 150));
    EXPECT_EQ(after.pixel(20, 7), qRgb(0, 0, 0));

    QImage grey(60, 10, QImage::Format_RGB32);
    const auto fillGrey = [](QImage& into, QPoint) { into.fill(qRgb(128, 128, 128)); };
    canvas.paintKept(grey, QPoint(0, 0), 1, {fillGrey, {9, 9, 9, 9}});
    EXPECT_EQ(grey.pixel(20, 5), qRgb(128, 128, 128));
}

} // namespace
} // namespace kg
