#include "analysis/straightening.h"

#include "model/axis_replay.h"
#include "spread_drawing.h"
#include "spread_tracing.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

namespace kg {
namespace {

// Where the profile crosses halfway between its levels on the two sides of an edge near `near`:
// the means of the rows well inside the band before it (`before` rows long) and after it. In rows
// from the profile's start, a row's value standing at its middle; the crossing nearest `near`.
std::optional<double> edgeNear(const std::vector<double>& profile, double near, double before, double after)
{
    const auto meanOver = [&](double from, double to) {
        double sum = 0;
        int count = 0;
        for (int r = std::max(0, static_cast<int>(std::floor(from))); r < static_cast<int>(profile.size());
             ++r) {
            const double middle = r + 0.5;
            if (middle > to)
                break;
            if (middle >= from) {
                sum += profile[static_cast<std::size_t>(r)];
                ++count;
            }
        }
        return count > 0 ? std::optional<double>(sum / count) : std::nullopt;
    };
    const std::optional<double> left = meanOver(near - before + 1.5, near - 1.5);
    const std::optional<double> right = meanOver(near + 1.5, near + after - 1.5);
    if (!left || !right)
        return std::nullopt;
    const double level = (*left + *right) / 2;
    std::optional<double> nearest;
    for (int r = static_cast<int>(near) - 3; r <= static_cast<int>(near) + 2; ++r) {
        if (r < 0 || r + 1 >= static_cast<int>(profile.size()))
            continue;
        const double a = profile[static_cast<std::size_t>(r)] - level;
        const double b = profile[static_cast<std::size_t>(r + 1)] - level;
        if ((a < 0) == (b < 0) || a == b)
            continue;
        const double at = r + 0.5 + a / (a - b);
        if (!nearest || std::abs(at - near) < std::abs(*nearest - near))
            nearest = at;
    }
    return nearest;
}

// For traced chromosomes of generated spreads: the strip is as long as the trace, and each clear
// band edge lies where the drawing put it, both within a pixel.
TEST(StraighteningOnGeneratedSpreads, StripLengthAndBandEdgesMatchTheTruthWithinAPixel)
{
    double worstLength = 0;
    double worstEdge = 0;
    double edgeSum = 0;
    int edges = 0;
    int chromosomes = 0;
    const std::pair<unsigned long long, const char*> spreads[] = {
        {3, "isolated"}, {11, "isolated"}, {27, "isolated"}, {5, "16bit"}, {8, "fluorescence"}};
    for (const auto& [seed, condition] : spreads) {
        const spread::GeneratedSpread generated = spread::generateSpread(seed, condition);
        const QImage image = spread::drawSpread(generated);
        const MeasuringSet set = spread::tracedSpread(generated, "spread.png", 1000, 100);
        const std::vector<TracedChromosome> traced = tracedChromosomes(set);
        ASSERT_EQ(traced.size(), generated.chromosomes.size());
        std::vector<TracedAxis> axes;
        for (const TracedChromosome& t : traced)
            axes.push_back({t.clicks, t.centromereAt});
        const StripGeometry geometry{stripWidthFor(image, axes), 4};
        for (std::size_t i = 0; i < traced.size(); ++i) {
            const spread::TrueChromosome& truth = generated.chromosomes[i];
            if (truth.touching || truth.crossing)
                continue;
            ++chromosomes;
            const StraightenedChromosome s = straightenChromosome(image, axes[i], geometry);
            const double tracedLength = set.Chromosomes[i + 1].TotalLength;
            worstLength = std::max(worstLength, std::abs(s.axisRows - tracedLength));
            EXPECT_NEAR(s.axisRows, tracedLength, 1.0) << "seed " << seed << " chromosome " << i + 1;

            const std::vector<double> profile = axisIntensityProfile(s, truth.width / 2);
            const double scale = s.axisRows / truth.length;
            for (std::size_t b = 1; b < truth.bands.size(); ++b) {
                const double at = truth.bands[b].from;
                const bool clear = std::abs(truth.bands[b].level - truth.bands[b - 1].level) >= 0.3 &&
                                   truth.bands[b].to - at >= 4 && at - truth.bands[b - 1].from >= 4;
                const bool awayFromEnds = at > truth.width && truth.length - at > truth.width &&
                                          std::abs(at - truth.centromereAt) > truth.width / 2;
                if (!clear || !awayFromEnds)
                    continue;
                const double expected = (s.reversed ? truth.length - at : at) * scale;
                const double previous = (at - truth.bands[b - 1].from) * scale;
                const double next = (truth.bands[b].to - at) * scale;
                const std::optional<double> found = s.reversed ? edgeNear(profile, expected, next, previous)
                                                               : edgeNear(profile, expected, previous, next);
                ASSERT_TRUE(found);
                const double error = *found - expected;
                worstEdge = std::max(worstEdge, std::abs(error));
                edgeSum += std::abs(error);
                ++edges;
                EXPECT_NEAR(*found, expected, 1.0)
                    << "seed " << seed << " chromosome " << i + 1 << " edge " << b;
            }
        }
    }
    ASSERT_GT(edges, 100);
    std::cout << chromosomes << " chromosomes: length off by at most " << worstLength << " px; " << edges
              << " band edges off by " << edgeSum / edges << " px on average, at most " << worstEdge
              << " px\n";
}

} // namespace
} // namespace kg
