#include "figures/karyotype_idiogram_layout.h"

#include "figures/figure_rendering.h"
#include "figures/karyotype_idiogram_data.h"
#include "figures/karyotype_idiogram_painting.h"
#include "figures/measured_cells.h"
#include "model/palette.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <list>

namespace kg {
namespace {

constexpr int het = codes::heterochromatinBegins;
constexpr double tolerance = 1e-6;

// Three cells of four chromosomes (S, L in µm), in pairs of homologues by rank:
//   group 1: A1 4/6, A2 3/6, B1 5/7, B2 4/6, C2 3/7, C1 3/5: S 22/6, L 37/6, sd S sqrt(2/3), sd L sqrt(17/30)
//   group 2: A3 2/3, A4 1/3, B3 2/4, B4 2/2, C3 1/4, C4 2/3:  S 10/6, L 19/6, sd S sqrt(4/15), sd L
//   sqrt(17/30)
// Group 1 agrees on one heterochromatin block at the short arm's tip and one signal on the long arm
// (at 0.5, 0.3, 0.4, 0.6, 0.5, 0.5: mean 0.4667), traced from either end. Group 2 does not: A4 has two
// signals, A3 one and the others none, B4 alone a band; A3 (5 µm) is nearest the mean length 29/6.
class ThreeCells : public ::testing::Test {
protected:
    ThreeCells()
    {
        const test::TracedMark tipBlock{het, -1.0, -0.8};
        const auto signal = [](double at) { return test::TracedMark{1, at, at}; };
        cells[0]
            .chromosome(4, 6, true, {tipBlock, signal(0.5)})
            .chromosome(3, 6, false, {tipBlock, signal(0.3)})
            .chromosome(2, 3, true, {signal(0.5)})
            .chromosome(1, 3, false, {signal(0.2), signal(0.7)});
        cells[1]
            .chromosome(5, 7, true, {tipBlock, signal(0.4)})
            .chromosome(4, 6, false, {tipBlock, signal(0.6)})
            .chromosome(2, 4, true)
            .chromosome(2, 2, true, {{2, 0.2, 0.6}});
        cells[2]
            .chromosome(3, 5, false, {tipBlock, signal(0.5)})
            .chromosome(3, 7, true, {tipBlock, signal(0.5)})
            .chromosome(1, 4, true)
            .chromosome(2, 3, false);
    }

    IdiogramKaryotype karyotype(std::size_t count, int ploidy, bool relative = false,
                                const std::vector<std::size_t>& order = {})
    {
        std::vector<IdiogramCell> chosen;
        for (std::size_t i = 0; i < count; ++i) {
            analyses.push_back(analyseCell(cells[i].set(), "cell" + std::to_string(i), ploidy));
            chosen.push_back({&cells[i].set(), &analyses.back()});
        }
        return idiogramKaryotype(chosen, order, relative, "Three cells");
    }

    static std::vector<QString> texts(const KaryotypeIdiogramLayout& layout)
    {
        std::vector<QString> found;
        for (const IdiogramLabel& label : layout.labels)
            found.push_back(label.text);
        return found;
    }
    static bool shows(const KaryotypeIdiogramLayout& layout, const QString& text)
    {
        const std::vector<QString> all = texts(layout);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    static QString allText(const KaryotypeIdiogramLayout& layout)
    {
        QStringList all;
        for (const QString& t : texts(layout))
            all << t;
        return all.join(QLatin1Char(' '));
    }

    test::MeasuredCell cells[3];
    std::list<CellKaryotype> analyses;
    // The longest group, 59/6 µm, is 40 mm long.
    const double k = 40.0 / (59.0 / 6.0);
};

TEST_F(ThreeCells, BarsAreTheGroupMeansAndWhiskersTheirSds)
{
    const KaryotypeIdiogramLayout layout = layoutKaryotypeIdiogram({karyotype(3, 2)}, "Title");
    EXPECT_NEAR(layout.mmPerUnit, k, tolerance);
    ASSERT_EQ(layout.rows.size(), 1u);
    const IdiogramRowLayout& row = layout.rows.front();
    ASSERT_EQ(row.bars.size(), 2u);
    const struct {
        double S, L, sdS, sdL;
    } expected[] = {{22.0 / 6, 37.0 / 6, std::sqrt(2.0 / 3), std::sqrt(17.0 / 30)},
                    {10.0 / 6, 19.0 / 6, std::sqrt(4.0 / 15), std::sqrt(17.0 / 30)}};
    for (std::size_t g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        const IdiogramBar& bar = row.bars[g];
        EXPECT_EQ(bar.group, static_cast<int>(g) + 1);
        EXPECT_DOUBLE_EQ(bar.centromere, row.centromere) << "every centromere on one line";
        EXPECT_NEAR(bar.centromere - bar.top, expected[g].S * k, tolerance);
        EXPECT_NEAR(bar.bottom - bar.centromere, expected[g].L * k, tolerance);
        // The constriction narrows the outline at the centromere, not its length.
        EXPECT_NEAR(bar.outline.boundingRect().top(), bar.top, tolerance);
        EXPECT_NEAR(bar.outline.boundingRect().bottom(), bar.bottom, tolerance);
        EXPECT_NEAR(bar.outline.boundingRect().width(), 3.0, tolerance);
        double narrowest = 3;
        for (const QPointF& corner : bar.outline)
            if (std::abs(corner.y() - bar.centromere) < tolerance)
                narrowest = std::min(narrowest, 2 * std::abs(corner.x() - bar.centreX));
        EXPECT_LT(narrowest, 1.5);

        ASSERT_EQ(row.whiskers.size(), 4u);
        const IdiogramWhisker& shortArm = row.whiskers[2 * g];
        const IdiogramWhisker& longArm = row.whiskers[2 * g + 1];
        EXPECT_TRUE(shortArm.shortArm);
        EXPECT_NEAR((shortArm.from + shortArm.to) / 2, bar.top, tolerance);
        EXPECT_NEAR(shortArm.to - shortArm.from, 2 * expected[g].sdS * k, tolerance);
        EXPECT_NEAR((longArm.from + longArm.to) / 2, bar.bottom, tolerance);
        EXPECT_NEAR(longArm.to - longArm.from, 2 * expected[g].sdL * k, tolerance);
    }
    // Group numbers and classes under the bars: 37/22 = 1.68 is m, 19/10 = 1.9 sm.
    for (const char* text : {"1", "m", "2", "sm", "Title"})
        EXPECT_TRUE(shows(layout, QString::fromLatin1(text))) << text;
    EXPECT_TRUE(allText(layout).contains(QStringLiteral("2n = 4 = 2m + 2sm; 3 cells.")));
    EXPECT_TRUE(
        allText(layout).contains(QStringLiteral("Mean \u00b1 SD of 6 chromosomes per group, in \u00b5m.")));
}

TEST_F(ThreeCells, TheGroupsGoInTheOrderGiven)
{
    const KaryotypeIdiogramLayout layout = layoutKaryotypeIdiogram({karyotype(3, 2, false, {1, 0})}, "");
    const IdiogramRowLayout& row = layout.rows.front();
    ASSERT_EQ(row.bars.size(), 2u);
    EXPECT_EQ(row.bars[0].group, 2);
    EXPECT_EQ(row.bars[1].group, 1);
    EXPECT_LT(row.bars[0].centreX, row.bars[1].centreX);
    EXPECT_NEAR(row.bars[0].bottom - row.bars[0].centromere, 19.0 / 6 * k, tolerance);

    // An order from a table of other groups: what it names that exists, then the rest by rank.
    const IdiogramKaryotype stale = karyotype(1, 1, false, {7, 2, 2});
    std::vector<int> numbers;
    for (const IdiogramGroup& g : stale.groups)
        numbers.push_back(g.number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2, 4}));
}

// One cell at ploidy 1: one chromosome a group, no spread to show.
TEST_F(ThreeCells, OneChromosomeAGroupHasNoWhiskers)
{
    const IdiogramKaryotype one = karyotype(1, 1);
    ASSERT_EQ(one.groups.size(), 4u);
    EXPECT_FALSE(one.groups[0].sdS.has_value());
    const KaryotypeIdiogramLayout layout = layoutKaryotypeIdiogram({one}, "");
    EXPECT_TRUE(layout.rows.front().whiskers.empty());
    EXPECT_TRUE(allText(layout).contains(QStringLiteral("1 cell. Length of 1 chromosome per group")));
    // A2 is 3/6 µm: 9 of the longest group's 10.
    EXPECT_NEAR(layout.rows.front().bars[1].bottom - layout.rows.front().bars[1].centromere, 6 * 4.0,
                tolerance);
}

TEST_F(ThreeCells, RulersInMicrometresAndInPercentOfTheHaploidSet)
{
    // Up to 22/6 + 0.82 above and 37/6 + 0.75 below: ticks every 2 µm from 6 above to 8 below.
    const KaryotypeIdiogramLayout microns = layoutKaryotypeIdiogram({karyotype(3, 2)}, "");
    const IdiogramRowLayout& row = microns.rows.front();
    EXPECT_DOUBLE_EQ(microns.tickStep, 2);
    EXPECT_EQ(row.tickValues, (std::vector<double>{-6, -4, -2, 0, 2, 4, 6, 8}));
    for (std::size_t i = 0; i < row.tickYs.size(); ++i)
        EXPECT_NEAR(row.tickYs[i], row.centromere + row.tickValues[i] * k, tolerance);
    EXPECT_NEAR(row.axis.y1(), row.centromere - 6 * k, tolerance);
    EXPECT_NEAR(row.axis.y2(), row.centromere + 8 * k, tolerance);
    EXPECT_TRUE(shows(microns, QStringLiteral("\u00b5m")));
    EXPECT_TRUE(shows(microns, QStringLiteral("8")));

    // Each chromosome relative to its cell's haploid length (the sum of its group means):
    // A 9.5 + 4.5 = 14, B 11 + 5 = 16, C 9 + 5 = 14.
    const IdiogramKaryotype relative = karyotype(3, 2, true);
    const double S1 = 100 * (4.0 / 14 + 3.0 / 14 + 5.0 / 16 + 4.0 / 16 + 3.0 / 14 + 3.0 / 14) / 6;
    const double L1 = 100 * (6.0 / 14 + 6.0 / 14 + 7.0 / 16 + 6.0 / 16 + 7.0 / 14 + 5.0 / 14) / 6;
    EXPECT_NEAR(relative.groups[0].S, S1, tolerance);
    EXPECT_NEAR(relative.groups[0].L, L1, tolerance);
    const KaryotypeIdiogramLayout percent = layoutKaryotypeIdiogram({relative}, "");
    EXPECT_NEAR(percent.mmPerUnit, 40 / (S1 + L1), tolerance);
    EXPECT_DOUBLE_EQ(percent.tickStep, 20);
    EXPECT_TRUE(shows(percent, QStringLiteral("%")));
    EXPECT_FALSE(shows(percent, QStringLiteral("\u00b5m")));
    EXPECT_TRUE(allText(percent).contains(QStringLiteral("in % of the haploid set length.")));
}

TEST_F(ThreeCells, MarksAtTheirMeanWhereCountsAgreeElseOfTheChromosomeNearestTheMean)
{
    const IdiogramKaryotype three = karyotype(3, 2);
    EXPECT_TRUE(three.groups[0].typesFromNearest.empty());
    EXPECT_EQ(three.groups[1].typesFromNearest, (std::vector<int>{1, 2}));
    const KaryotypeIdiogramLayout layout = layoutKaryotypeIdiogram({three}, "");
    const IdiogramRowLayout& row = layout.rows.front();
    const IdiogramBar& first = row.bars[0];
    const IdiogramBar& second = row.bars[1];

    // The signals: group 1's at the mean share 0.4667 of its long arm, group 2's A3's at 0.5.
    ASSERT_EQ(layout.dots.size(), 2u);
    EXPECT_NEAR(layout.dots[0].centre.x(), first.centreX, tolerance);
    EXPECT_NEAR(layout.dots[0].centre.y(), first.centromere + 2.8 / 6 * (37.0 / 6) * k, tolerance);
    EXPECT_NEAR(layout.dots[1].centre.x(), second.centreX, tolerance);
    EXPECT_NEAR(layout.dots[1].centre.y(), second.centromere + 0.5 * (19.0 / 6) * k, tolerance);
    EXPECT_EQ(layout.dots[0].color, pointTypeColor(1));

    // Group 1's heterochromatin at its short arm's tip, in black; nothing of group 2's band, which
    // A3 lacks.
    ASSERT_EQ(layout.shapes.size(), 1u);
    const QRectF block = layout.shapes[0].polygon.boundingRect();
    EXPECT_NEAR(block.top(), first.top, tolerance);
    EXPECT_NEAR(block.bottom(), first.centromere - 0.8 * (22.0 / 6) * k, tolerance);
    EXPECT_EQ(layout.shapes[0].color, colors::black);
    EXPECT_TRUE(allText(layout).contains(QStringLiteral("group 2 (signal, band)")));
    EXPECT_TRUE(shows(layout, QStringLiteral("Heterochromatin")));
    EXPECT_TRUE(shows(layout, QStringLiteral("signal")));
    ASSERT_EQ(layout.swatches.size(), 2u);
    EXPECT_TRUE(layout.swatches[1].point);

    // A band where every chromosome has one, drawn as a stretch in the type's own colour.
    test::MeasuredCell banded;
    banded.chromosome(2, 4, true, {{2, 0.2, 0.6}}).chromosome(2, 4, false, {{2, 0.4, 0.8}});
    const CellKaryotype analysis = analyseCell(banded.set(), "banded", 2);
    const IdiogramKaryotype bands = idiogramKaryotype({{&banded.set(), &analysis}}, {}, false, "");
    ASSERT_EQ(bands.groups[0].marks.size(), 1u);
    EXPECT_NEAR(bands.groups[0].marks[0].from, 0.3, tolerance);
    EXPECT_NEAR(bands.groups[0].marks[0].to, 0.7, tolerance);
    ASSERT_EQ(bands.markTypes.size(), 1u);
    EXPECT_EQ(bands.markTypes[0].name, "band");
    EXPECT_EQ(bands.markTypes[0].color, test::bandColor);

    // A project read beside the open one lacks its points list's types: given them, its band ends
    // make a stretch again, not two points of an unknown type.
    MeasuringSet bare = banded.set();
    bare.PointTypeCount = 0;
    bare.pointType(2) = PointType{};
    const IdiogramKaryotype unknown = idiogramKaryotype({{&bare, &analysis}}, {}, false, "");
    EXPECT_EQ(unknown.groups[0].marks.size(), 2u);
    EXPECT_FALSE(unknown.groups[0].marks[0].stretch);
    const IdiogramKaryotype typed = idiogramKaryotype({{&bare, &analysis, &banded.set()}}, {}, false, "");
    ASSERT_EQ(typed.groups[0].marks.size(), 1u);
    EXPECT_TRUE(typed.groups[0].marks[0].stretch);
    EXPECT_EQ(typed.markTypes[0].name, "band");
}

TEST_F(ThreeCells, RowsShareOneScale)
{
    const KaryotypeIdiogramLayout layout = layoutKaryotypeIdiogram({karyotype(3, 2), karyotype(1, 1)}, "");
    ASSERT_EQ(layout.rows.size(), 2u);
    // The second row's longest bar, A1 at 10 µm, sets the scale for both.
    EXPECT_NEAR(layout.mmPerUnit, 4.0, tolerance);
    EXPECT_NEAR(layout.rows[0].bars[0].bottom - layout.rows[0].bars[0].centromere, 37.0 / 6 * 4, tolerance);
    EXPECT_GT(layout.rows[1].centromere, layout.rows[0].axis.y2());
    EXPECT_TRUE(shows(layout, QStringLiteral("Three cells")));
}

TEST_F(ThreeCells, CellsOfDifferentGroupCountsAreRefused)
{
    test::MeasuredCell small;
    small.chromosome(1, 2, true).chromosome(1, 2, true);
    const CellKaryotype first = analyseCell(cells[0].set(), "a.kgx", 2);
    const CellKaryotype other = analyseCell(small.set(), "b.kgx", 2);
    EXPECT_THROW(idiogramKaryotype({{&cells[0].set(), &first}, {&small.set(), &other}}, {}, false, ""),
                 KaryotypeError);
}

// The top and bottom of the bar's outline in the column 1 mm right of its axis, which no whisker
// reaches, within the row's ruler.
std::pair<double, double> renderedBarEnds(const QImage& picture, double pixelsPerMm, const IdiogramBar& bar,
                                          const IdiogramRowLayout& row)
{
    const int x = static_cast<int>(std::lround((bar.centreX + 1.0) * pixelsPerMm));
    const QRect column(x, static_cast<int>((row.axis.y1() - 1) * pixelsPerMm), 1,
                       static_cast<int>((row.axis.length() + 2) * pixelsPerMm));
    const QRect ink = test::inkBounds(picture, Qt::black, column);
    return {ink.top() / pixelsPerMm, (ink.bottom() + 1) / pixelsPerMm};
}

bool wholeXml(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

// Every format read back by its readers shows the bars at the group means, to 0.5 % of the longest.
TEST_F(ThreeCells, EveryFormatIsWrittenAndReadsBackWithTheBarsAtTheMeans)
{
    const KaryotypeIdiogramLayout layout = layoutKaryotypeIdiogram({karyotype(3, 2)}, "Three cells");
    const double means[] = {59.0 / 6, 29.0 / 6};
    const double allowed = 0.005 * 40;
    constexpr double pixelsPerMm = 20;
    QTemporaryDir dir;
    std::vector<test::Rendering> all;
    for (const FigureFormat format :
         {FigureFormat::Svg, FigureFormat::Pdf, FigureFormat::Png, FigureFormat::Tiff, FigureFormat::Bmp}) {
        const std::string path =
            dir.filePath(QStringLiteral("idiogram%1").arg(static_cast<int>(format))).toStdString();
        writeKaryotypeIdiogram(path, format, layout, pixelsPerMm * 25.4, "Three cells");
        if (format == FigureFormat::Svg) {
            EXPECT_TRUE(wholeXml(path));
        }
        for (const test::Rendering& rendering : test::renderings(path, format, pixelsPerMm)) {
            SCOPED_TRACE(rendering.renderer + " of " + path);
            ASSERT_FALSE(rendering.picture.isNull());
            for (std::size_t g = 0; g < 2; ++g) {
                const auto [top, bottom] =
                    renderedBarEnds(rendering.picture, pixelsPerMm, layout.rows[0].bars[g], layout.rows[0]);
                // The outline's 0.2 mm line lies half outside the bar at either end.
                EXPECT_NEAR(bottom - top - 0.2, means[g] * k, allowed) << "group " << g + 1;
                EXPECT_NEAR(top + 0.1, layout.rows[0].bars[g].top, allowed) << "group " << g + 1;
            }
            all.push_back(rendering);
        }
    }
    // And every rendering, texts included, is the same picture as Qt's rendering of the SVG but for
    // the edges of its shapes and letters (a PDF page's extra white at the right and bottom aside).
    const QImage& reference = all.front().picture;
    const int ink = test::inkCount(reference);
    for (const test::Rendering& rendering : all) {
        SCOPED_TRACE(rendering.renderer);
        EXPECT_LE(test::inkWithoutCounterpart(reference, rendering.picture), ink / 500);
        EXPECT_LE(test::inkWithoutCounterpart(rendering.picture, reference), ink / 500);
    }
}

} // namespace
} // namespace kg
