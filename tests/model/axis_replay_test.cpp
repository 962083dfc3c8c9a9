#include "model/axis_replay.h"

#include "support/engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace kg {
namespace {

double lengthOf(const std::vector<PointF>& line)
{
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length;
}

std::vector<PointF> pointsOf(const std::vector<AxisClick>& clicks)
{
    std::vector<PointF> points;
    for (const AxisClick& click : clicks)
        points.push_back(click.at);
    return points;
}

struct AxisCase {
    std::string name;
    std::vector<PointF> axis;
    double centromereAt;
};

// Axes as the finder gives them: about a pixel between points, straight, bent to a half
// circle, an S, and short.
std::vector<AxisCase> axisCases()
{
    std::vector<AxisCase> cases;
    std::vector<PointF> straight, halfCircle, wave, small;
    for (int i = 0; i <= 300; ++i)
        straight.push_back({40 + 0.6 * i, 20 + 0.8 * i});
    for (int i = 0; i <= 400; ++i) {
        const double angle = std::numbers::pi * i / 400;
        halfCircle.push_back({200 + 120 * std::cos(angle), 150 + 120 * std::sin(angle)});
    }
    for (int i = 0; i <= 500; ++i)
        wave.push_back({10.0 + i * 0.5, 100 + 30 * std::sin(i / 40.0)});
    for (int i = 0; i <= 24; ++i)
        small.push_back({300 + i * 0.9, 40 + 0.02 * i * i});
    cases.push_back({"straight", straight, 90.3});
    cases.push_back({"half circle", halfCircle, 300});
    cases.push_back({"wave", wave, 40});
    cases.push_back({"small", small, 7.25});
    return cases;
}

TEST(AxisClicks, TipsCentromereAndAFewPointsBetweenKeepTheAxisLength)
{
    for (const AxisCase& c : axisCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<AxisClick> clicks = axisClicks(c.axis, c.centromereAt);
        ASSERT_GE(clicks.size(), 3u);
        EXPECT_EQ(clicks.front().at, c.axis.front());
        EXPECT_EQ(clicks.back().at, c.axis.back());
        EXPECT_LT(clicks.size(), c.axis.size() / 2);

        const double length = lengthOf(c.axis);
        EXPECT_NEAR(lengthOf(pointsOf(clicks)), length, 0.001 * length);

        int centromeres = 0;
        double along = 0;
        for (std::size_t i = 0; i < clicks.size(); ++i) {
            if (i > 0)
                along += std::hypot(clicks[i].at.x - clicks[i - 1].at.x, clicks[i].at.y - clicks[i - 1].at.y);
            if (clicks[i].centromere) {
                ++centromeres;
                EXPECT_NEAR(along, c.centromereAt, 0.001 * length);
            }
        }
        EXPECT_EQ(centromeres, 1);
    }
}

TEST(AxisClicks, WithoutACentromereNoClickMarksOne)
{
    const std::vector<AxisClick> clicks = axisClicks(axisCases()[1].axis, std::nullopt);
    EXPECT_TRUE(std::none_of(clicks.begin(), clicks.end(), [](const AxisClick& c) { return c.centromere; }));
}

class AxisReplay : public test::EngineFixture {};

TEST_F(AxisReplay, TheTraceIsEuchromatinWithTheCentromereAndItsAxisIsReadBackFromTheMarks)
{
    view.zoom = 2;
    const AxisCase c = axisCases()[1];
    const std::vector<AxisClick> clicks = axisClicks(c.axis, c.centromereAt);
    traceAxisClicks(ctx, clicks);

    const ChromosomeRecord& record = set.Chromosomes[1];
    EXPECT_TRUE(set.ChromosomeDone);
    EXPECT_EQ(set.ChromosomeNumber, 2);
    EXPECT_NEAR(record.TotalLength, lengthOf(c.axis), 0.001 * lengthOf(c.axis));
    EXPECT_EQ(record.CentromereMarked, 1);
    EXPECT_FLOAT_EQ(record.ShortHet + record.LongHet, 0);
    EXPECT_NEAR(record.ShortEu, lengthOf(c.axis) - c.centromereAt, 0.001 * lengthOf(c.axis));

    const std::vector<std::vector<PointF>> axes = tracedAxes(set);
    ASSERT_EQ(axes.size(), 1u);
    ASSERT_EQ(axes[0].size(), clicks.size());
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        EXPECT_NEAR(axes[0][i].x, clicks[i].at.x, 1e-3);
        EXPECT_NEAR(axes[0][i].y, clicks[i].at.y, 1e-3);
    }
}

TEST_F(AxisReplay, TracedChromosomesKeepTheirNumbersAndTheCentromereAlongTheClicks)
{
    const AxisCase first = axisCases()[0];
    const AxisCase second = axisCases()[2];
    traceAxisClicks(ctx, axisClicks(first.axis, first.centromereAt));
    traceAxisClicks(ctx, axisClicks(second.axis, std::nullopt));
    const std::vector<AxisClick> clicks = axisClicks(second.axis, second.centromereAt);
    traceAxisClicks(ctx, clicks);

    const std::vector<TracedChromosome> traced = tracedChromosomes(set);
    ASSERT_EQ(traced.size(), 3u);
    EXPECT_EQ(traced[0].number, 1);
    EXPECT_EQ(traced[2].number, 3);
    ASSERT_TRUE(traced[0].centromereAt);
    EXPECT_NEAR(*traced[0].centromereAt, set.Chromosomes[1].CentromerePos, 1e-3);
    EXPECT_FALSE(traced[1].centromereAt);
    ASSERT_TRUE(traced[2].centromereAt);
    EXPECT_NEAR(*traced[2].centromereAt, set.Chromosomes[3].CentromerePos, 1e-3);
    EXPECT_NEAR(*traced[2].centromereAt, second.centromereAt, 0.001 * lengthOf(second.axis));
    EXPECT_EQ(traced[2].clicks.size(), clicks.size());
}

} // namespace
} // namespace kg
