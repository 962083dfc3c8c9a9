#include "view/pixel_raster.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace kg {
namespace {

const QRect whole(-40, -30, 260, 190);

// Lines of every slope and direction, solid and dotted, from a pixel long to longer than
// the area, and circles from a point to larger than the area, at fractional positions;
// some wholly inside the area, some across its edges, some beyond it.
void drawShapes(PixelRaster& raster)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(-80, 260);
    std::uniform_real_distribution<double> reach(-120, 120);
    std::uniform_real_distribution<double> near(-3, 3);
    for (int i = 0; i < 600; ++i) {
        const PointF from{anywhere(random), anywhere(random)};
        const double length = i % 3 == 0 ? 1 : i % 3 == 1 ? 0.1 : 0.01;
        const PointF to{from.x + reach(random) * length + near(random), from.y + reach(random) * length};
        const QRgb colour = qRgb(i % 256, (i * 7) % 256, (i * 13) % 256);
        if (i % 4 == 0)
            raster.circle(from, (i / 4) % 45 + near(random) / 8, colour);
        else
            raster.line(from, to, colour, i % 5 == 0 ? LineStyle::Dotted : LineStyle::Solid);
    }
}

QImage drawn(QRect area)
{
    QImage target(area.size(), QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    PixelRaster raster(target, area.topLeft());
    drawShapes(raster);
    return target;
}

// Shapes wholly inside are written without a test per pixel, the others pixel by pixel:
// both ways give the same pixels, so the area drawn in pieces shows what it shows drawn whole.
TEST(PixelRaster, AnAreaDrawnInPiecesShowsWhatItShowsDrawnWhole)
{
    const QImage expected = drawn(whole);
    const std::vector<std::vector<int>> cuts = {{-1, 7}, {33, 101}, {150, 2}, {211, 150}};
    for (const std::vector<int>& cut : cuts) {
        const QPoint at(cut[0], cut[1]);
        const QRect pieces[] = {QRect(whole.topLeft(), QPoint(at.x() - 1, at.y() - 1)),
                                QRect(QPoint(at.x(), whole.top()), QPoint(whole.right(), at.y() - 1)),
                                QRect(QPoint(whole.left(), at.y()), QPoint(at.x() - 1, whole.bottom())),
                                QRect(at, whole.bottomRight())};
        for (const QRect& piece : pieces) {
            const QImage got = drawn(piece);
            const QImage want = expected.copy(piece.translated(-whole.topLeft()));
            ASSERT_EQ(got, want) << "piece " << piece.x() << "," << piece.y() << " " << piece.width() << "x"
                                 << piece.height();
        }
    }
}

} // namespace
} // namespace kg
