#include "sample_spread_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace kg::sample {

namespace {

// The relative length, centromere index and long-arm heterochromatin block (as a
// fraction of the length) of each pair, after the published human averages.
struct PairShape {
    double relativeLength;
    double centromere;
    double heterochromatin;
};

constexpr PairShape pairShapes[] = {{8.44, 0.48, 0.09}, {8.02, 0.39, 0}, {6.83, 0.47, 0}, {6.30, 0.29, 0},
                                    {6.08, 0.29, 0},    {5.90, 0.39, 0}, {5.36, 0.39, 0}, {4.93, 0.34, 0},
                                    {4.80, 0.35, 0.1},  {4.59, 0.33, 0}, {4.61, 0.40, 0}, {4.66, 0.27, 0},
                                    {3.74, 0.17, 0},    {3.56, 0.18, 0}, {3.46, 0.19, 0}, {3.36, 0.41, 0.08},
                                    {3.25, 0.34, 0},    {2.93, 0.31, 0}, {2.67, 0.47, 0}, {2.56, 0.45, 0},
                                    {1.90, 0.22, 0},    {2.04, 0.24, 0}, {5.12, 0.40, 0}};

constexpr double longestLength = 194; // pixels, for pair 1
constexpr double gapBetween = 12;     // pixels kept clear between the edges of two chromosomes
constexpr double borderMargin = 30;

// The spread lies in an ellipse left of the middle, so that it fills the window at
// 1:1; the nuclei beside it.
constexpr double spreadCentreX = 610;
constexpr double spreadCentreY = 450;
constexpr double spreadRadiusX = 450;
constexpr double spreadRadiusY = 360;
constexpr SampleNucleus nuclei[] = {{1150, 215, 136, 124}, {1190, 790, 110, 102}};

// Dark bands between pale telomeres, leaving the centromere and any heterochromatin
// block out: their pattern belongs to the pair, so both homologues carry it.
std::vector<Band> pairBands(const PairShape& shape, double length, Sequence& random)
{
    const double keepFrom = shape.centromere * length - 4;
    const double keepTo = (shape.centromere + shape.heterochromatin) * length + 3;
    std::vector<Band> bands;
    double at = random.between(4, 7);
    while (true) {
        const double size = random.between(3, 9);
        if (at + size > length - 5)
            break;
        if (at + size > keepFrom && at < keepTo) {
            at = keepTo + random.between(1, 4);
            continue;
        }
        bands.push_back({at / length, (at + size) / length, random.between(0.45, 1.0)});
        at += size + random.between(3, 8);
    }
    return bands;
}

std::vector<AxisPoint> sampledAxis(const SampleChromosome& c)
{
    const int steps = static_cast<int>(c.length / 4) + 1;
    std::vector<AxisPoint> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(axisPoint(c, static_cast<double>(i) / steps));
    return points;
}

double distance(AxisPoint a, AxisPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Placed {
    std::vector<AxisPoint> axis;
    double width;
};

bool fits(const std::vector<AxisPoint>& axis, double width, const std::vector<Placed>& placed)
{
    const double edge = width / 2 + borderMargin;
    for (const AxisPoint p : axis) {
        if (p.x < edge || p.y < edge || p.x > spreadWidth - edge || p.y > spreadHeight - edge)
            return false;
        for (const SampleNucleus& n : nuclei) {
            if (distance(p, {n.centreX, n.centreY}) <
                std::max(n.radiusX, n.radiusY) * 1.1 + width / 2 + gapBetween)
                return false;
        }
    }
    for (const Placed& other : placed) {
        const double clear = (width + other.width) / 2 + gapBetween;
        for (const AxisPoint p : axis) {
            for (const AxisPoint q : other.axis) {
                if (distance(p, q) < clear)
                    return false;
            }
        }
    }
    return true;
}

// Tries places in the spread's ellipse until the chromosome touches nothing.
void place(SampleChromosome& c, Sequence& random, std::vector<Placed>& placed)
{
    for (int attempt = 0; attempt < 20000; ++attempt) {
        const double r = std::sqrt(random.next());
        const double theta = random.between(0, 2 * std::numbers::pi);
        c.centreX = spreadCentreX + r * spreadRadiusX * std::cos(theta);
        c.centreY = spreadCentreY + r * spreadRadiusY * std::sin(theta);
        c.angle = random.between(0, 360);
        c.bend = random.between(-35, 35);
        std::vector<AxisPoint> axis = sampledAxis(c);
        if (fits(axis, c.width, placed)) {
            placed.push_back({std::move(axis), c.width});
            return;
        }
    }
    throw std::runtime_error("no room left in the spread for pair " + std::to_string(c.pair));
}

} // namespace

AxisPoint axisPoint(const SampleChromosome& c, double along)
{
    const double degrees = std::numbers::pi / 180.0;
    const double middle = c.angle * degrees;
    const double fromMiddle = (along - 0.5) * c.length;
    const double curvature = c.bend * degrees / c.length;
    if (std::abs(curvature) < 1e-9)
        return {c.centreX + fromMiddle * std::cos(middle), c.centreY + fromMiddle * std::sin(middle)};
    const double heading = middle + curvature * fromMiddle;
    return {c.centreX + (std::sin(heading) - std::sin(middle)) / curvature,
            c.centreY - (std::cos(heading) - std::cos(middle)) / curvature};
}

SampleSpread sampleSpreadLayout()
{
    Sequence random(20261224);
    SampleSpread spread;
    spread.nuclei.assign(std::begin(nuclei), std::end(nuclei));
    int pair = 0;
    for (const PairShape& shape : pairShapes) {
        ++pair;
        const double length = longestLength * shape.relativeLength / pairShapes[0].relativeLength;
        const std::vector<Band> bands = pairBands(shape, length, random);
        for (int homologue = 0; homologue < 2; ++homologue) {
            SampleChromosome c;
            c.pair = pair;
            c.length = length * random.between(0.97, 1.03);
            c.centromere = shape.centromere + random.between(-0.01, 0.01);
            c.heterochromatinEnd = c.centromere + shape.heterochromatin;
            c.width = random.between(16, 18.5);
            c.bands = bands;
            spread.chromosomes.push_back(std::move(c));
        }
    }

    // The longest first, while there is most room.
    std::vector<SampleChromosome*> bySize;
    for (SampleChromosome& c : spread.chromosomes)
        bySize.push_back(&c);
    std::ranges::stable_sort(
        bySize, [](const SampleChromosome* a, const SampleChromosome* b) { return a->length > b->length; });
    std::vector<Placed> placed;
    for (SampleChromosome* c : bySize)
        place(*c, random, placed);
    return spread;
}

} // namespace kg::sample
