#include "analysis/width_profile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kg {

namespace {

constexpr double across = SectionSamples::step;
// How far across is looked, and the widest dip below half the peak that is still the groove
// between the chromatids, in widths.
constexpr double reachAcross = 1.2;
constexpr double widestGroove = 0.25;

SectionEdges edgesOfSection(PointF centre, PointF normal, const ObjectSignal& signal, double width,
                            SectionSamples& samples)
{
    sampleSection(centre, normal, signal, width, samples);
    const double peak = *std::ranges::max_element(samples.values);
    if (peak <= 0)
        return {};
    const double level = peak / 2;
    return {-edgeBelow(samples, -1, level, width).value_or(0),
            edgeBelow(samples, 1, level, width).value_or(0)};
}

} // namespace

void sampleSection(PointF centre, PointF normal, const ObjectSignal& signal, double width,
                   SectionSamples& samples)
{
    samples.half = static_cast<int>(std::ceil(reachAcross * width / across));
    samples.values.resize(static_cast<std::size_t>(2 * samples.half + 1));
    for (int k = -samples.half; k <= samples.half; ++k) {
        const double t = k * across;
        samples.values[static_cast<std::size_t>(k + samples.half)] =
            signal.at({centre.x + normal.x * t, centre.y + normal.y * t});
    }
}

std::optional<double> edgeBelow(const SectionSamples& samples, int by, double level, double width)
{
    const int groove = static_cast<int>(std::ceil(widestGroove * width / across));
    bool reached = false;
    std::optional<double> below;
    int run = 0;
    for (int i = 0; i < samples.half; ++i) {
        const double inner = samples.value(by, i);
        const double outer = samples.value(by, i + 1);
        if (inner >= level) {
            reached = true;
            below.reset();
            run = 0;
            if (outer < level)
                below = (i + (inner - level) / std::max(inner - outer, 1e-9)) * across;
        }
        if (below && ++run > groove)
            return below;
    }
    if (!reached)
        return std::nullopt;
    return below ? *below : samples.half * across;
}

SectionEdges sectionEdges(PointF centre, PointF normal, const ObjectSignal& signal, double width)
{
    SectionSamples samples;
    return edgesOfSection(centre, normal, signal, width, samples);
}

WidthProfile widthProfile(const Polyline& axis, const ObjectSignal& signal, double width, double step)
{
    WidthProfile profile;
    const double length = arcLength(axis);
    const double chord = std::max(1.0, width / 4);
    SectionSamples samples;
    for (double along = 0; along <= length; along += step) {
        const std::optional<PointF> normal = normalAlong(axis, along, chord);
        if (!normal)
            continue;
        profile.along.push_back(along);
        const SectionEdges edges = edgesOfSection(pointAlong(axis, along), *normal, signal, width, samples);
        profile.width.push_back(edges.after - edges.before);
    }
    return profile;
}

double typicalWidthOf(const WidthProfile& profile, double length, double width)
{
    std::vector<double> inner;
    for (std::size_t i = 0; i < profile.along.size(); ++i) {
        const double fromTip = std::min(profile.along[i], length - profile.along[i]);
        if (fromTip >= width / 2)
            inner.push_back(profile.width[i]);
    }
    if (inner.empty())
        inner = profile.width;
    if (inner.empty())
        return width;
    std::ranges::nth_element(inner, inner.begin() + static_cast<std::ptrdiff_t>(inner.size() / 2));
    return inner[inner.size() / 2];
}

} // namespace kg
