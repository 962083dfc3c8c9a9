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
            const int ink = test::inkCount(picture.image());
            EXPECT_LE(test::inkWithoutCounterpart(picture.image(), rendering.picture), ink / 100);
            EXPECT_LE(test::inkWithoutCounterpart(rendering.picture, picture.image()), ink / 100);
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
