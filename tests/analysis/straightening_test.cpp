#include "analysis/straightening.h"

#include "analysis/polyline.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace kg {
namespace {

// A chromosome drawn along a quarter circle, dark bands on a paler body on a light field: every
// pixel knows its arc position along the axis, so the bands' true places are known exactly.
struct BentChromosome {
    PointF centre{40, 40};
    double radius = 110;
    double width = 14;
    double length() const { return radius * std::numbers::pi / 2; }
    // Dark between these arc positions from the start (angle 0, at the circle's right-hand end).
    std::vector<std::pair<double, double>> bands{{20, 35}, {60, 70}, {100, 130}};

    PointF axisAt(double along) const
    {
        const double angle = along / radius;
        return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    }

    int levelAt(double x, double y) const
    {
        const double angle = std::atan2(y - centre.y, x - centre.x);
        if (angle < -0.2 || angle > std::numbers::pi / 2 + 0.2)
            return 220;
        const double along = angle * radius;
        const double off = std::abs(std::hypot(x - centre.x, y - centre.y) - radius);
        if (along < 0 || along > length() || off > width / 2)
            return 220;
        for (const auto& [from, to] : bands)
            if (along >= from && along < to)
                return 50;
        return 150;
    }

    QImage image() const
    {
        QImage picture(170, 170, QImage::Format_Grayscale8);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.scanLine(y)[x] = static_cast<uchar>(levelAt(x, y));
        return picture;
    }

    // A careful user's clicks: a dozen along the axis, so the trace is a little shorter than the arc.
    std::vector<PointF> clicks() const
    {
        std::vector<PointF> points;
        constexpr int pieces = 12;
        for (int i = 0; i <= pieces; ++i)
            points.push_back(axisAt(length() * i / pieces));
        return points;
    }
};

// Where the profile crosses halfway between the dark and pale levels, in rows from its start.
std::vector<double> bandEdges(const std::vector<double>& profile)
{
    const double level = (50 + 150) / 2.0 / 255.0;
    std::vector<double> edges;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const double a = profile[i - 1] - level;
        const double b = profile[i] - level;
        if ((a < 0) != (b < 0))
            edges.push_back(static_cast<double>(i - 1) + a / (a - b) + 0.5);
    }
    return edges;
}

// Each band edge of the drawing, as rows of the strip's axis: arc positions scaled from the arc
// to the trace, which the clicks' chords shorten.
std::vector<double> expectedEdges(const BentChromosome& c, double traced, bool reversed)
{
    std::vector<double> edges;
    const double scale = std::lround(traced) / c.length();
    for (const auto& [from, to] : c.bands)
        for (const double along : {from, to})
            edges.push_back((reversed ? c.length() - along : along) * scale);
    std::sort(edges.begin(), edges.end());
    return edges;
}

void expectEdgesWithinAPixel(const std::vector<double>& found, const std::vector<double>& expected)
{
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 1.0) << "edge " << i;
}

TEST(Straightening, BentChromosomeKeepsItsTracedLengthAndItsBandsWithinAPixel)
{
    const BentChromosome c;
    const TracedAxis axis{c.clicks(), std::nullopt};
    const StripGeometry geometry{31, 4};
    const StraightenedChromosome s = straightenChromosome(c.image(), axis, geometry);

    const double traced = arcLength(axis.clicks);
    EXPECT_NEAR(s.axisRows, traced, 1.0);
    EXPECT_EQ(s.strip.height(), s.axisRows + 2 * geometry.tipExtension);
    EXPECT_EQ(s.strip.width(), geometry.width);
    EXPECT_EQ(s.axisTop, geometry.tipExtension);
    EXPECT_FALSE(s.reversed);
    EXPECT_FALSE(s.centromereRow);

    const std::vector<double> profile = axisIntensityProfile(s, c.width / 2);
    ASSERT_EQ(profile.size(), static_cast<std::size_t>(s.axisRows));
    expectEdgesWithinAPixel(bandEdges(profile), expectedEdges(c, traced, false));

    // Straightened, the chromosome stands upright: every axis row has it across the middle
    // columns and the light field at both sides.
    for (int r = s.axisTop; r < s.axisTop + s.axisRows; ++r) {
        const uchar* row = s.strip.constScanLine(r);
        EXPECT_LE(row[15], 160) << "row " << r;
        EXPECT_EQ(row[0], 220) << "row " << r;
        EXPECT_EQ(row[30], 220) << "row " << r;
    }
}

TEST(Straightening, ProfileFromTheImageIsTheStripsCentralBand)
{
    const BentChromosome c;
    const TracedAxis axis{c.clicks(), 30.0};
    const std::vector<double> direct = axisIntensityProfile(c.image(), axis, 7);
    const std::vector<double> fromStrip =
        axisIntensityProfile(straightenChromosome(c.image(), axis, {31, 4}), 7);
    ASSERT_EQ(direct.size(), fromStrip.size());
    expectEdgesWithinAPixel(bandEdges(direct), bandEdges(fromStrip));
}

TEST(Straightening, ShortArmIsOnTop)
{
    const BentChromosome c;
    const std::vector<PointF> clicks = c.clicks();
    const double traced = arcLength(clicks);
    struct Case {
        std::optional<double> centromereAt;
        bool reversed;
    };
    const Case cases[] = {
        {0.3 * traced, false}, {0.7 * traced, true}, {0.5 * traced, false}, {std::nullopt, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.centromereAt ? *test.centromereAt : -1);
        const StraightenedChromosome s =
            straightenChromosome(c.image(), {clicks, test.centromereAt}, {31, 4});
        EXPECT_EQ(s.reversed, test.reversed);
        ASSERT_EQ(s.centromereRow.has_value(), test.centromereAt.has_value());
        if (s.centromereRow) {
            const double shortArm = std::min(*test.centromereAt, traced - *test.centromereAt);
            EXPECT_NEAR(*s.centromereRow - s.axisTop, shortArm, 1.0);
            EXPECT_LE(*s.centromereRow - s.axisTop, s.axisRows / 2.0 + 1);
        }
        expectEdgesWithinAPixel(bandEdges(axisIntensityProfile(s, 7)),
                                expectedEdges(c, traced, test.reversed));
    }
}

TEST(Straightening, TurnsTheImageWithoutMirroringIt)
{
    // A dot to the right of a downward axis stays on the right; traced upwards (or turned for
    // its short arm) it lands on the left, as the image turned half round shows it.
    QImage image(60, 60, QImage::Format_Grayscale8);
    image.fill(200);
    image.scanLine(30)[36] = 0;
    const std::vector<PointF> down{{30, 10}, {30, 50}};
    const std::vector<PointF> up{{30, 50}, {30, 10}};
    const auto darkestColumn = [](const StraightenedChromosome& s) {
        int best = 0;
        int bestLevel = 256;
        for (int r = 0; r < s.strip.height(); ++r)
            for (int c = 0; c < s.strip.width(); ++c)
                if (s.strip.constScanLine(r)[c] < bestLevel) {
                    bestLevel = s.strip.constScanLine(r)[c];
                    best = c;
                }
        return best;
    };
    EXPECT_EQ(darkestColumn(straightenChromosome(image, {down, std::nullopt}, {21, 0})), 16);
    EXPECT_EQ(darkestColumn(straightenChromosome(image, {up, std::nullopt}, {21, 0})), 4);
    EXPECT_EQ(darkestColumn(straightenChromosome(image, {down, 35.0}, {21, 0})), 4);
}

// The image held in each layout the view takes gives the same strip, in that layout's own units.
TEST(Straightening, EveryHeldLayoutGivesTheSameBands)
{
    const BentChromosome c;
    const QImage grey = c.image();
    QImage indexed = grey.convertToFormat(QImage::Format_Indexed8);
    QImage grey16(grey.size(), QImage::Format_Grayscale16);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            reinterpret_cast<std::uint16_t*>(grey16.scanLine(y))[x] =
                static_cast<std::uint16_t>(grey.constScanLine(y)[x] * 257);
    QImage tinted(grey.size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const int v = grey.constScanLine(y)[x];
            reinterpret_cast<QRgb*>(tinted.scanLine(y))[x] = qRgb(v, v, v);
        }
    const struct {
        const char* name;
        QImage image;
        QImage::Format strip;
    } layouts[] = {{"grey8", grey, QImage::Format_Grayscale8},
                   {"indexed", indexed, QImage::Format_Grayscale8},
                   {"grey16", grey16, QImage::Format_Grayscale16},
                   {"rgb32", tinted, QImage::Format_RGB32}};
    const TracedAxis axis{c.clicks(), std::nullopt};
    const std::vector<double> reference = axisIntensityProfile(straightenChromosome(grey, axis, {31, 4}), 7);
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const StraightenedChromosome s = straightenChromosome(layout.image, axis, {31, 4});
        EXPECT_EQ(s.strip.format(), layout.strip);
        const std::vector<double> profile = axisIntensityProfile(s, 7);
        ASSERT_EQ(profile.size(), reference.size());
        for (std::size_t i = 0; i < profile.size(); ++i)
            EXPECT_NEAR(profile[i], reference[i], 0.01) << "row " << i;
    }
}

TEST(Straightening, StripWidthIsTheWidestChromosomeWithAMargin)
{
    const BentChromosome c;
    const TracedAxis axis{c.clicks(), std::nullopt};
    EXPECT_NEAR(chromosomeWidth(c.image(), axis), c.width, 1.0);
    const int width = stripWidthFor(c.image(), {axis}, 5);
    EXPECT_EQ(width % 2, 1);
    EXPECT_GE(width, c.width + 10);
    EXPECT_LE(width, c.width + 12);
    // Nothing to measure on a blank field: the default strip.
    QImage blank(100, 100, QImage::Format_Grayscale8);
    blank.fill(128);
    EXPECT_EQ(stripWidthFor(blank, {axis}), StripGeometry{}.width);
}

} // namespace
} // namespace kg
