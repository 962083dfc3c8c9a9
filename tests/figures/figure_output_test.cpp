#include "figures/figure_output.h"

#include "figures/figure_rendering.h"
#include "figures/figure_text.h"
#include "platform/app_error.h"
#include "support/file_size_limit.h"
#include "support/fixture_files.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kg {
namespace {

TEST(FigureOutput, TheFormatComesFromTheExtensionInAnyCase)
{
    const struct {
        const char* path;
        std::optional<FigureFormat> format;
    } cases[] = {
        {"a.svg", FigureFormat::Svg},
        {"figures/A.SVG", FigureFormat::Svg},
        {"b.pdf", FigureFormat::Pdf},
        {"c.Png", FigureFormat::Png},
        {"d.tif", FigureFormat::Tiff},
        {"d.TIFF", FigureFormat::Tiff},
        {"e.bmp", FigureFormat::Bmp},
        {"f.jpg", std::nullopt},
        {"svg", std::nullopt},
        {"folder.svg/figure", std::nullopt},
        {"C:\\cells.png\\a", std::nullopt},
        {"a.svg.txt", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(figureFormatOf(c.path), c.format) << c.path;
}

constexpr FigureSize pageSize{40.0, 20.0};
constexpr double pixelsPerMm = 10.0;

// A 20 x 10 mm black bar 10 mm from the left and 5 mm from the top.
void paintBar(QPainter& painter)
{
    painter.fillRect(QRectF(10.0, 5.0, 20.0, 10.0), Qt::black);
}

std::string svgRootAttribute(const std::string& path, const char* name)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement())
        if (xml.name() == QStringLiteral("svg"))
            return xml.attributes().value(QString::fromLatin1(name)).toString().toStdString();
    ADD_FAILURE() << "no svg element: " << xml.errorString().toStdString();
    return {};
}

void expectWholeXml(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
}

// Each format is read back by what readers of that format use, and shows the bar at its place in
// mm on a page of the figure's size.
TEST(FigureOutput, EveryFormatDrawsInMillimetresOnAPageOfTheFigureSize)
{
    QTemporaryDir dir;
    for (const FigureFormat format :
         {FigureFormat::Svg, FigureFormat::Pdf, FigureFormat::Png, FigureFormat::Tiff, FigureFormat::Bmp}) {
        const std::string path =
            dir.filePath(QStringLiteral("bar%1").arg(static_cast<int>(format))).toStdString();
        writeFigure(path, format, pageSize, pixelsPerMm * 25.4, paintBar, "A bar");
        for (const test::Rendering& rendering : test::renderings(path, format, pixelsPerMm)) {
            SCOPED_TRACE(rendering.renderer + " of " + path);
            // A PDF page is whole points: up to 3.6 pixels more here, never less.
            const int pageSlack = format == FigureFormat::Pdf ? 4 : 0;
            EXPECT_GE(rendering.picture.width(), 399);
            EXPECT_LE(rendering.picture.width(), 401 + pageSlack);
            EXPECT_GE(rendering.picture.height(), 199);
            EXPECT_LE(rendering.picture.height(), 201 + pageSlack);
            const QRect bar = test::inkBounds(rendering.picture, Qt::black);
            EXPECT_NEAR(bar.left(), 100, 1);
            EXPECT_NEAR(bar.top(), 50, 1);
            EXPECT_NEAR(bar.width(), 200, 1);
            EXPECT_NEAR(bar.height(), 100, 1);
        }
        if (format == FigureFormat::Svg) {
            expectWholeXml(path);
            EXPECT_EQ(svgRootAttribute(path, "width"), "40mm");
            EXPECT_EQ(svgRootAttribute(path, "height"), "20mm");
            EXPECT_EQ(svgRootAttribute(path, "viewBox"), "0 0 40 20");
        }
        if (format == FigureFormat::Png || format == FigureFormat::Tiff || format == FigureFormat::Bmp) {
            const QImage image(QString::fromStdString(path));
            EXPECT_EQ(image.dotsPerMeterX(), 10000) << path;
            EXPECT_EQ(image.dotsPerMeterY(), 10000) << path;
        }
    }
}

TEST(FigureOutput, TheTitleIsTheDocumentsTitle)
{
    QTemporaryDir dir;
    const std::string svg = dir.filePath(QStringLiteral("t.svg")).toStdString();
    const std::string png = dir.filePath(QStringLiteral("t.png")).toStdString();
    writeFigure(svg, FigureFormat::Svg, pageSize, 300, paintBar, "Allium cepa, 2n = 16");
    writeFigure(png, FigureFormat::Png, pageSize, 300, paintBar, "Allium cepa, 2n = 16");
    EXPECT_NE(test::fileBytes(svg).find("<title>Allium cepa, 2n = 16</title>"), std::string::npos);
    EXPECT_EQ(QImage(QString::fromStdString(png)).text(QStringLiteral("Title")), "Allium cepa, 2n = 16");
}

// Eight capital H at 8 pt: their ink is as high and as wide as the font's outline says for 8 pt,
// in every format and, for images, at every dpi; and where the text's box says it is.
TEST(FigureText, EightPointsAreEightPointsInEveryFormat)
{
    const QString letters = QStringLiteral("HHHHHHHH");
    constexpr double points = 8.0;
    constexpr double mmPerPoint = 25.4 / 72.0;
    const FigureText text(letters, points);
    const QPointF anchor(20.0, 10.0);
    const auto paintText = [&](QPainter& painter) {
        painter.setPen(Qt::black);
        text.draw(painter, anchor, Qt::AlignHCenter | Qt::AlignBaseline);
    };
    QFont reference(QStringLiteral("sans-serif"));
    constexpr int referencePixels = 1000;
    reference.setPixelSize(referencePixels);
    const QRectF outline = QFontMetricsF(reference).tightBoundingRect(letters);
    const double mmPerReferencePixel = points * mmPerPoint / referencePixels;
    const double expectedWidthMm = outline.width() * mmPerReferencePixel;
    const double expectedHeightMm = outline.height() * mmPerReferencePixel;
    const double expectedLeftMm = anchor.x() - text.width() / 2.0 + outline.left() * mmPerReferencePixel;
    EXPECT_NEAR(text.box(Qt::AlignHCenter | Qt::AlignBaseline).center().x(), 0.0, 1e-9);

    constexpr double measuredPixelsPerMm = 20.0;
    const struct {
        FigureFormat format;
        double dpi;
    } cases[] = {{FigureFormat::Svg, 0},
                 {FigureFormat::Pdf, 0},
                 {FigureFormat::Png, 150},
                 {FigureFormat::Png, measuredPixelsPerMm * 25.4},
                 {FigureFormat::Png, 1200}};
    QTemporaryDir dir;
    int n = 0;
    for (const auto& c : cases) {
        const std::string path = dir.filePath(QStringLiteral("text%1").arg(n++)).toStdString();
        writeFigure(path, c.format, pageSize, c.dpi, paintText, "Text");
        for (const test::Rendering& rendering : test::renderings(path, c.format, measuredPixelsPerMm)) {
            SCOPED_TRACE(rendering.renderer + " at " + std::to_string(c.dpi) + " dpi");
            const double mmPerPixel =
                c.format == FigureFormat::Png ? 25.4 / c.dpi : 1.0 / measuredPixelsPerMm;
            const double pixelMm = std::max(mmPerPixel, 1.0 / measuredPixelsPerMm);
            const QRect ink = test::inkBounds(rendering.picture, Qt::black);
            EXPECT_NEAR(ink.width() * mmPerPixel, expectedWidthMm, 0.01 * expectedWidthMm + 2 * pixelMm);
            EXPECT_NEAR(ink.height() * mmPerPixel, expectedHeightMm, 0.02 * expectedHeightMm + 2 * pixelMm);
            EXPECT_NEAR(ink.left() * mmPerPixel, expectedLeftMm, 2 * pixelMm);
            EXPECT_NEAR((ink.bottom() + 1) * mmPerPixel, anchor.y(), 2 * pixelMm);
        }
    }
}

TEST(FigureOutput, AFailedWriteSaysWhyAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string old = dir.filePath(QStringLiteral("figure.png")).toStdString();
    test::writeBytes(old, "before");
    const std::string missingFolder = dir.filePath(QStringLiteral("gone/figure.svg")).toStdString();
    try {
        writeFigure(missingFolder, FigureFormat::Svg, pageSize, 300, paintBar, "");
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const FileAccessError& error) {
        // The reason is the system's, in the user's language.
        const std::string text = error.what();
        EXPECT_TRUE(text.starts_with("Could not save " + missingFolder + ": ")) << text;
        EXPECT_GT(text.size(), ("Could not save " + missingFolder + ": ").size()) << text;
    }
    {
        test::FileSizeLimit limit(1000);
        EXPECT_THROW(writeFigure(old, FigureFormat::Bmp, pageSize, 300, paintBar, ""), FileAccessError);
    }
    EXPECT_EQ(test::fileBytes(old), "before");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"figure.png"});
}

} // namespace
} // namespace kg
