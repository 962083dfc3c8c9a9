#include "analysis/hidden_centromere.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kg {

namespace {

// In widths: how far out from the axis its peak is looked for, and from where on the level beyond.
constexpr double coreWidth = 0.2;
constexpr double beyondWidth = 0.8;
// In widths: a centromere narrows the chromosome over a longer stretch of its axis than this.
constexpr double narrowestDip = 0.2;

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

Constriction constrictionThroughOverlap(const WidthProfile& profile, double length, const Polyline& axis,
                                        const ObjectSignal& signal, double width, double from, double to,
                                        const CentromereParameters& parameters)
{
    const double chord = std::max(1.0, width / 4);
    SectionSamples samples;
    std::vector<std::optional<double>> own(profile.along.size());
    for (std::size_t i = 0; i < profile.along.size(); ++i) {
        const double along = profile.along[i];
        if (along < from || along > to)
            continue;
        if (const std::optional<PointF> normal = normalAlong(axis, along, chord))
            own[i] = ownWidth(pointAlong(axis, along), *normal, signal, width, samples);
    }
    // Where the axis enters the other's outline, the signal on it holds only part of the other's
    // while the level beyond holds all of it: the width seems to dip there, sharply, where a
    // centromere narrows over a good share of the width. Such a dip is filled from beside it (the
    // widest within reach). Where the narrowest place stays put, it was no such dip and is kept
    // where it was.
    const double step = profile.along.size() > 1 ? profile.along[1] - profile.along[0] : 1.0;
    const auto reach = static_cast<std::size_t>(std::round(narrowestDip * width / 2 / step));
    WidthProfile through = profile;
    WidthProfile filled = profile;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (!own[i])
            continue;
        double widest = *own[i];
        for (std::size_t k = i - std::min(i, reach); k <= std::min(own.size() - 1, i + reach); ++k)
            widest = std::max(widest, own[k].value_or(widest));
        through.width[i] = std::min(profile.width[i], *own[i]);
        filled.width[i] = std::min(profile.width[i], widest);
    }
    const Constriction found = findCentromere(through, length, width, parameters);
    const Constriction kept = findCentromere(filled, length, width, parameters);
    if (found.at && kept.at && std::abs(*found.at - *kept.at) <= narrowestDip * width)
        return found;
    return kept;
}

} // namespace kg
