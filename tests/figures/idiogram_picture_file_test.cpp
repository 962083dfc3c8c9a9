#include "figures/idiogram_picture_file.h"

#include "figures/figure_rendering.h"
#include "idiogram/idiogram_drawing.h"
#include "idiogram/recorded_picture.h"
#include "support/fixture_files.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kg {
namespace {

bool inked(QRgb pixel)
{
    return qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200;
}

// Inked pixels of `a` with no inked pixel of `b` within one pixel.
int unmatched(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!inked(a.pixel(x, y)))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && inked(b.pixel(x + dx, y + dy));
            count += near ? 0 : 1;
        }
    return count;
}

int inkedCount(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += inked(picture.pixel(x, y)) ? 1 : 0;
    return count;
}

// The scale and bars with marks, as the idiogram window gets them, and grown past the window's
// first size: the vector files render to the bitmap's own picture.
TEST(IdiogramPictureFile, VectorFilesRenderAsTheBitmapShows)
{
    RecordedPicture picture;
    drawIdiogramScale(picture);
    picture.rectangle({30, 10}, {32, 385}, colors::cyan);
    picture.filledCircle({31, 100}, 5, colors::red);
    picture.circle({31, 200}, 3, colors::black);
    picture.rectangle({700, 10}, {702, 600}, colors::cyan);
    ASSERT_EQ(picture.image().size(), QSize(703, 601));

    QTemporaryDir dir;
    constexpr double pixelsPerMm = 96.0 / 25.4;
    for (const char* name : {"idiogram.svg", "idiogram.pdf"}) {
        const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
        writeIdiogramPicture(path, picture);
        for (const test::Rendering& rendering :
             test::renderings(path, figureFormatOf(path).value(), pixelsPerMm)) {
            SCOPED_TRACE(rendering.renderer + " of " + name);
            EXPECT_NEAR(rendering.picture.width(), 703, 1);
            EXPECT_NEAR(rendering.picture.height(), 601, 1);
            const int ink = inkedCount(picture.image());
            EXPECT_LE(unmatched(picture.image(), rendering.picture), ink / 100);
            EXPECT_LE(unmatched(rendering.picture, picture.image()), ink / 100);
            EXPECT_EQ(rendering.picture.pixelColor(31, 100), QColor(Qt::red));
        }
    }
    const std::string bitmap = dir.filePath(QStringLiteral("idiogram.bmp")).toStdString();
    writeIdiogramPicture(bitmap, picture);
    EXPECT_EQ(QImage(QString::fromStdString(bitmap), "BMP"),
              picture.image().convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace kg
