#include "analysis/hidden_centromere.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kg {

namespace {

// Sampled across as the width profile is: in steps of a quarter pixel, up to 1.2 widths out.
constexpr double across = 0.25;
constexpr double reachAcross = 1.2;
constexpr double widestGroove = 0.25;
// In widths: how far out from the axis its peak is looked for, and from where on the level beyond.
constexpr double coreWidth = 0.2;
constexpr double beyondWidth = 0.8;

// This chromosome's own width across `centre`: out from the axis to where the signal falls half
// way from the peak on the axis to the level beyond it, there the other chromosome's alone.
double ownWidth(PointF centre, PointF normal, const ObjectSignal& signal, double width)
{
    const int half = static_cast<int>(std::ceil(reachAcross * width / across));
    std::vector<double> values(static_cast<std::size_t>(2 * half + 1));
    for (int k = -half; k <= half; ++k) {
        const double t = k * across;
        values[static_cast<std::size_t>(k + half)] =
            signal.at({centre.x + normal.x * t, centre.y + normal.y * t});
    }
    const auto value = [&](int by, int i) { return values[static_cast<std::size_t>(half + by * i)]; };
    const int core = static_cast<int>(std::ceil(coreWidth * width / across));
    double peak = 0;
    for (int by : {-1, 1}) {
        for (int i = 0; i <= core; ++i)
            peak = std::max(peak, value(by, i));
    }
    if (peak <= 0)
        return 0;
    const int beyondFrom = static_cast<int>(std::ceil(beyondWidth * width / across));
    const int groove = static_cast<int>(std::ceil(widestGroove * width / across));
    auto edge = [&](int by) {
        double sum = 0;
        for (int i = beyondFrom; i <= half; ++i)
            sum += value(by, i);
        const double beyond = std::min(sum / std::max(1, half - beyondFrom + 1), peak);
        const double level = (peak + beyond) / 2;
        std::optional<double> below;
        int run = 0;
        for (int i = 0; i < half; ++i) {
            const double inner = value(by, i);
            const double outer = value(by, i + 1);
            if (inner >= level) {
                below.reset();
                run = 0;
                if (outer < level)
                    below = (i + (inner - level) / std::max(inner - outer, 1e-9)) * across;
            }
            if (below && ++run > groove)
                return *below;
        }
        return below ? *below : half * across;
    };
    return edge(1) + edge(-1);
}

} // namespace

void measureThroughOverlap(WidthProfile& profile, const Polyline& axis, const ObjectSignal& signal,
                           double width, double from, double to)
{
    const double chord = std::max(1.0, width / 4);
    for (std::size_t i = 0; i < profile.along.size(); ++i) {
        const double along = profile.along[i];
        if (along < from || along > to)
            continue;
        if (const std::optional<PointF> normal = normalAlong(axis, along, chord))
            profile.width[i] =
                std::min(profile.width[i], ownWidth(pointAlong(axis, along), *normal, signal, width));
    }
}

} // namespace kg
