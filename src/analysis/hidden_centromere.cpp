#include "analysis/hidden_centromere.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kg {

namespace {

// In widths: how far out from the axis its peak is looked for, and from where on the level beyond.
constexpr double coreWidth = 0.2;
constexpr double beyondWidth = 0.8;

// This chromosome's own width across `centre`: out from the axis to where the signal falls half
// way from the peak on the axis to the level beyond it, there the other chromosome's alone.
double ownWidth(PointF centre, PointF normal, const ObjectSignal& signal, double width,
                SectionSamples& samples)
{
    sampleSection(centre, normal, signal, width, samples);
    const int core = static_cast<int>(std::ceil(coreWidth * width / SectionSamples::step));
    double peak = 0;
    for (int by : {-1, 1}) {
        for (int i = 0; i <= core; ++i)
            peak = std::max(peak, samples.value(by, i));
    }
    if (peak <= 0)
        return 0;
    const int beyondFrom = static_cast<int>(std::ceil(beyondWidth * width / SectionSamples::step));
    auto edge = [&](int by) {
        double sum = 0;
        for (int i = beyondFrom; i <= samples.half; ++i)
            sum += samples.value(by, i);
        const double beyond = std::min(sum / std::max(1, samples.half - beyondFrom + 1), peak);
        return edgeBelow(samples, by, (peak + beyond) / 2, width)
            .value_or(samples.half * SectionSamples::step);
    };
    return edge(1) + edge(-1);
}

} // namespace

void measureThroughOverlap(WidthProfile& profile, const Polyline& axis, const ObjectSignal& signal,
                           double width, double from, double to)
{
    const double chord = std::max(1.0, width / 4);
    SectionSamples samples;
    for (std::size_t i = 0; i < profile.along.size(); ++i) {
        const double along = profile.along[i];
        if (along < from || along > to)
            continue;
        if (const std::optional<PointF> normal = normalAlong(axis, along, chord))
            profile.width[i] = std::min(profile.width[i],
                                        ownWidth(pointAlong(axis, along), *normal, signal, width, samples));
    }
}

} // namespace kg
