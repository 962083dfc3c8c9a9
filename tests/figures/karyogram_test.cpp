#include "figures/figure_rendering.h"
#include "figures/karyogram.h"
#include "figures/karyogram_file.h"
#include "figures/karyogram_layout.h"
#include "figures/strip_display.h"

#include "model/karyotype.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kg {
namespace {

// A cell of upright chromosomes, dark on a light field, each traced top to bottom with its
// centromere marked: lengths and centromeres as given, in image pixels.
struct TestCell {
    struct Chromosome {
        double length;
        double centromereAt; // from the traced top
    };
    std::vector<Chromosome> chromosomes;
    float resolution = 1000; // pixels per centimetre
    float magnification = 100;

    static constexpr int spacing = 40;
    static constexpr int top = 30;
    static constexpr int width = 12;

    QImage image() const
    {
        QImage picture(spacing * static_cast<int>(chromosomes.size() + 1), 400, QImage::Format_Grayscale8);
        picture.fill(210);
        for (std::size_t i = 0; i < chromosomes.size(); ++i) {
            const int x = spacing * static_cast<int>(i + 1);
            for (int y = top; y < top + static_cast<int>(chromosomes[i].length); ++y)
                for (int dx = -width / 2; dx < width / 2; ++dx)
                    picture.scanLine(y)[x + dx] = static_cast<uchar>(y % 20 < 10 ? 40 : 110);
        }
        return picture;
    }

    MeasuringSet set() const
    {
        MeasuringSet s;
        s.ImageResolution = resolution;
        s.Magnification = magnification;
        for (std::size_t i = 0; i < chromosomes.size(); ++i) {
            const auto number = static_cast<std::int16_t>(i + 1);
            const float x = static_cast<float>(spacing * static_cast<int>(i + 1));
            const Chromosome& c = chromosomes[i];
            const auto mark = [&](int code, double y) {
                Mark m;
                m.Chromosome = number;
                m.Code = static_cast<std::int16_t>(code);
                m.X = x;
                m.Y = static_cast<float>(y);
                s.appendMark(m);
            };
            mark(codes::chromosomeStart, top);
            mark(codes::tracedClick, top + c.centromereAt);
            mark(codes::centromere, top + c.centromereAt);
            mark(codes::tracedClick, top + c.length);
            ChromosomeRecord& record = s.Chromosomes[i + 1];
            record.CentromereMarked = 1;
            record.CentromerePos = static_cast<float>(c.centromereAt);
            const double first = c.centromereAt;
            const double second = c.length - c.centromereAt;
            record.ShortArmFirst = first < second;
            record.ShortEu = static_cast<float>(std::min(first, second));
            record.LongEu = static_cast<float>(std::max(first, second));
            record.TotalLength = static_cast<float>(c.length);
        }
        s.ChromosomeNumber = static_cast<int>(chromosomes.size()) + 1;
        s.ChromosomeCount = static_cast<int>(chromosomes.size());
        return s;
    }

    Karyogram karyogram(const KaryogramSettings& settings = {}) const
    {
        const QImage picture = image();
        const MeasuringSet s = set();
        return makeKaryogram(picture, DisplayLookup(), s, analyseCell(s, "cell", 2), settings);
    }
};

// Where the scale bar is drawn, at `scale` pixels a figure pixel, the label above left out.
QRect around(const KaryogramLayout& layout, double scale)
{
    const double half = layout.scaleBarThickness / 2 + 1;
    return QRectF(layout.scaleBar.p1() * scale, layout.scaleBar.p2() * scale)
        .adjusted(-3, -half * scale, 3, half * scale)
        .toAlignedRect();
}

TestCell sixChromosomes()
{
    return {{{300, 120}, {210, 150}, {290, 100}, {120, 40}, {200, 60}, {130, 65}}};
}

TEST(Karyogram, GroupsInRankOrderWithTheShortArmOnTopAndTheStripsAtTheImagesScale)
{
    const Karyogram k = sixChromosomes().karyogram({13, false, std::nullopt});
    ASSERT_EQ(k.groups.size(), 3u);
    const std::vector<std::vector<int>> expected{{1, 3}, {2, 5}, {6, 4}};
    for (std::size_t g = 0; g < k.groups.size(); ++g) {
        EXPECT_EQ(k.groups[g].number, static_cast<int>(g) + 1);
        std::vector<int> numbers;
        for (const KaryogramStrip& strip : k.groups[g].strips) {
            numbers.push_back(strip.chromosome);
            EXPECT_EQ(strip.picture.width(), 13);
            ASSERT_TRUE(strip.centromereRow);
            EXPECT_LE(*strip.centromereRow - strip.axisTop, strip.axisRows / 2.0 + 0.5);
        }
        EXPECT_EQ(numbers, expected[g]);
    }
    // Chromosome 2 was traced from its long arm's end: its strip is turned.
    const KaryogramStrip& second = k.groups[1].strips[0];
    EXPECT_EQ(second.axisRows, 210);
    EXPECT_NEAR(*second.centromereRow - second.axisTop, 60, 0.5);
    EXPECT_EQ(k.caption, analyseCell(sixChromosomes().set(), "cell", 2).formula);
    EXPECT_TRUE(k.unplaced.empty());
    EXPECT_DOUBLE_EQ(k.pixelsPerMicrometre, 10);
}

TEST(Karyogram, ChromosomesWithoutACentromereFollowTheGroupsAsTraced)
{
    const TestCell cell = sixChromosomes();
    MeasuringSet s = cell.set();
    s.Chromosomes[4].CentromereMarked = 0;
    for (Mark& mark : s.Marks)
        if (mark.Chromosome == 4 && mark.Code == codes::centromere)
            mark.Code = codes::tracedClick;
    const Karyogram k = makeKaryogram(cell.image(), DisplayLookup(), s, analyseCell(s, "cell", 2), {});
    ASSERT_EQ(k.unplaced.size(), 1u);
    EXPECT_EQ(k.unplaced[0].chromosome, 4);
    EXPECT_FALSE(k.unplaced[0].centromereRow);
    const KaryogramLayout layout = layoutKaryogram(k, 2000);
    EXPECT_NE(layout.caption.text.find("no centromere"), std::string::npos);
    EXPECT_TRUE(std::any_of(layout.labels.begin(), layout.labels.end(),
                            [](const KaryogramText& label) { return label.text == "(4)"; }));
}

TEST(Karyogram, RowsWrapAtTheirWidthWithTheCentromeresOfARowOnOneLine)
{
    const Karyogram k = sixChromosomes().karyogram({13, false, std::nullopt});
    const std::pair<int, int> widthsAndRows[] = {{60, 3}, {100, 2}, {2000, 1}};
    for (const auto& [rowWidth, expectedRows] : widthsAndRows) {
        SCOPED_TRACE(rowWidth);
        const KaryogramLayout layout = layoutKaryogram(k, rowWidth);
        ASSERT_EQ(layout.strips.size(), 6u);
        // The strips come group by group; a row's share one centromere line.
        std::vector<double> lines;
        std::size_t s = 0;
        for (const KaryogramGroup& group : k.groups)
            for (const KaryogramStrip& strip : group.strips)
                lines.push_back(layout.strips[s++].topLeft.y() + *strip.centromereRow);
        double previousRight = 0;
        int rowCount = 1;
        for (std::size_t i = 0; i < layout.strips.size(); ++i) {
            const PlacedStrip& placed = layout.strips[i];
            if (i > 0 && placed.topLeft.x() < previousRight) {
                ++rowCount;
            } else if (i > 0) {
                EXPECT_NEAR(lines[i], lines[i - 1], 0.5) << "strip " << i;
            }
            previousRight = placed.topLeft.x() + placed.picture.width();
        }
        EXPECT_EQ(rowCount, expectedRows);
        // Group numbers, each with its class beneath.
        ASSERT_EQ(layout.labels.size(), 6u);
        for (std::size_t g = 0; g < 3; ++g) {
            EXPECT_EQ(layout.labels[2 * g].text, std::to_string(g + 1));
            EXPECT_EQ(layout.labels[2 * g + 1].text, k.groups[g].centromereClass);
            EXPECT_GT(layout.labels[2 * g + 1].box.top(), layout.labels[2 * g].box.top());
        }
    }
}

TEST(Karyogram, ScaleBarIsARoundLengthExactInPixels)
{
    struct Case {
        float resolution;
        float magnification;
        double micrometres;
        double pixels;
    };
    // Bars at most half the longest chromosome (300 pixels long).
    const Case cases[] = {
        {1000, 100, 10, 100}, {1550, 63, 10, 97.65}, {1000, 20, 50, 100}, {4000, 100, 2, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution * c.magnification);
        TestCell cell = sixChromosomes();
        cell.resolution = c.resolution;
        cell.magnification = c.magnification;
        const KaryogramLayout layout = layoutKaryogram(cell.karyogram(), 2000);
        EXPECT_DOUBLE_EQ(layout.scaleBarMicrometres, c.micrometres);
        EXPECT_NEAR(layout.scaleBar.length(), c.pixels, 1e-9);

        // In the PNG, one pixel an image pixel: the bar is as many pixels long.
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("k.png")).toStdString();
        writeKaryogram(path, FigureFormat::Png, layout, c.resolution, "cell");
        const QImage written(QString::fromStdString(path));
        const QRect ink = test::inkBounds(written, Qt::black, around(layout, 1));
        EXPECT_NEAR(ink.width(), c.pixels, 1.0);
    }
}

TEST(Karyogram, DisplayLevelsAndTheBackgroundMaskAreAppliedAsTheUserSeesThem)
{
    const TestCell cell = sixChromosomes();
    const QImage image = cell.image();
    const MeasuringSet s = cell.set();
    const CellKaryotype analysed = analyseCell(s, "cell", 2);
    // 40..210 stretched over black..white: the dark bands black, the field white.
    const DisplayLookup stretched(image, {40, 210});
    const Karyogram k = makeKaryogram(image, stretched, s, analysed, {21, false, std::nullopt});
    const QImage& strip = k.groups[0].strips[0].picture;
    EXPECT_EQ(strip.pixel(0, 50), qRgb(255, 255, 255));
    // Row 50 lies across image row 76.5, in a pale band (110) of the chromosome at x = 40.
    const int level = stretched.levels()[110];
    EXPECT_EQ(strip.pixel(10, 50), qRgb(level, level, level));

    // Masked, the field beside the chromosome is white, the chromosome and its pale bands kept.
    const Karyogram plain = makeKaryogram(image, DisplayLookup(), s, analysed, {21, false, std::nullopt});
    const Karyogram masked = makeKaryogram(image, DisplayLookup(), s, analysed, {21, true, std::nullopt});
    EXPECT_GT(masked.maskThreshold, 110);
    EXPECT_LT(masked.maskThreshold, 210);
    const QImage& before = plain.groups[0].strips[0].picture;
    const QImage& after = masked.groups[0].strips[0].picture;
    EXPECT_EQ(before.pixel(1, 100), qRgb(210, 210, 210));
    EXPECT_EQ(after.pixel(1, 100), qRgb(255, 255, 255));
    for (int y = 5; y < after.height() - 5; ++y)
        EXPECT_EQ(after.pixel(10, y), before.pixel(10, y)) << "row " << y;
    // A threshold below every level leaves nothing of the chromosome.
    const Karyogram none = makeKaryogram(image, DisplayLookup(), s, analysed, {21, true, 0});
    EXPECT_EQ(none.groups[0].strips[0].picture.pixel(10, 100), qRgb(255, 255, 255));
}

TEST(Karyogram, EachFormatIsWrittenAndReadsBack)
{
    const TestCell cell = sixChromosomes();
    const Karyogram k = cell.karyogram({13, false, std::nullopt});
    const KaryogramLayout layout = layoutKaryogram(k, 2000);
    QTemporaryDir folder;
    for (const char* name : {"k.png", "k.tif", "k.svg", "k.pdf"}) {
        SCOPED_TRACE(name);
        const std::string path = folder.filePath(QString::fromLatin1(name)).toStdString();
        const std::optional<FigureFormat> format = karyogramFormatOf(path);
        ASSERT_TRUE(format);
        writeKaryogram(path, *format, layout, cell.resolution, "cell");
        const double mmPerPixel = karyogramMmPerPixel(*format, cell.resolution);
        const bool raster = *format == FigureFormat::Png || *format == FigureFormat::Tiff;
        if (raster) {
            // Pixel for pixel at the image's scale, stating the image's resolution.
            const QImage written = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(written.size(), layout.size.toSize());
            EXPECT_NEAR(written.dotsPerMeterX(), cell.resolution * 100, 1);
            const PlacedStrip& first = layout.strips.front();
            const QPoint at = first.topLeft.toPoint();
            for (int y = 0; y < first.picture.height(); ++y)
                for (int x = 0; x < first.picture.width(); ++x)
                    ASSERT_EQ(written.pixel(at.x() + x, at.y() + y), first.picture.pixel(x, y))
                        << x << "," << y;
        }
        // Every reader sees the scale bar where the layout puts it, as long.
        const double pixelsPerMm = raster ? 1 / mmPerPixel : 12;
        for (const test::Rendering& rendering : test::renderings(path, *format, pixelsPerMm)) {
            SCOPED_TRACE(rendering.renderer);
            ASSERT_FALSE(rendering.picture.isNull());
            const double scale = mmPerPixel * pixelsPerMm;
            const QRect ink = test::inkBounds(rendering.picture, Qt::black, around(layout, scale));
            EXPECT_NEAR(ink.width(), layout.scaleBar.length() * scale, 1.5);
            // The strips are there: a dark band of the first one (image row 66.5).
            const QPointF band = (layout.strips.front().topLeft + QPointF(6.5, 40.5)) * scale;
            EXPECT_LT(qGray(rendering.picture.pixel(band.toPoint())), 100);
        }
    }
    // The PDF keeps the strips losslessly, as a reader's image list shows.
    QProcess images;
    images.start(QStringLiteral("pdfimages"),
                 {QStringLiteral("-list"), folder.filePath(QStringLiteral("k.pdf"))});
    ASSERT_TRUE(images.waitForFinished(30000));
    const QString list = QString::fromUtf8(images.readAllStandardOutput());
    // A heading of two lines, then one line an image.
    EXPECT_EQ(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() - 2,
              static_cast<qsizetype>(layout.strips.size()))
        << list.toStdString();
    EXPECT_FALSE(list.contains(QStringLiteral("jpeg"))) << list.toStdString();

    EXPECT_FALSE(karyogramFormatOf("k.bmp"));
    EXPECT_FALSE(karyogramFormatOf("k.jpg"));
}

} // namespace
} // namespace kg
