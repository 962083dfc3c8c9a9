#include "analysis/width_profile.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kg {

namespace {

constexpr double across = 0.25;
// How far across is looked, and the widest dip below half the peak that is still the groove
// between the chromatids, in widths.
constexpr double reachAcross = 1.2;
constexpr double widestGroove = 0.25;

SectionEdges edgesOfSection(PointF centre, PointF normal, const ObjectSignal& signal, double width,
                            std::vector<double>& values)
{
    const int half = static_cast<int>(std::ceil(reachAcross * width / across));
    values.resize(static_cast<std::size_t>(2 * half + 1));
    double peak = 0;
    for (int k = -half; k <= half; ++k) {
        const double t = k * across;
        const double value = signal.at({centre.x + normal.x * t, centre.y + normal.y * t});
        values[static_cast<std::size_t>(k + half)] = value;
        peak = std::max(peak, value);
    }
    if (peak <= 0)
        return {};
    const double level = peak / 2;
    // From the axis outwards, to where the signal falls below half its peak for longer than a groove
    // between the chromatids is wide: a chromosome crossing or lying beyond a gap is not this one.
    const int groove = static_cast<int>(std::ceil(widestGroove * width / across));
    auto edge = [&](int by) {
        bool reached = false;
        std::optional<double> below;
        int run = 0;
        for (int i = half; i != half + by * half; i += by) {
            const double inner = values[static_cast<std::size_t>(i)];
            const double outer = values[static_cast<std::size_t>(i + by)];
            if (inner >= level) {
                reached = true;
                below.reset();
                run = 0;
            }
            if (reached && inner >= level && outer < level)
                below = ((i - half) + by * (inner - level) / std::max(inner - outer, 1e-9)) * across;
            if (below && ++run > groove)
                return *below;
        }
        return below ? *below : reached ? by * half * across : 0.0;
    };
    return {edge(-1), edge(1)};
}

} // namespace

SectionEdges sectionEdges(PointF centre, PointF normal, const ObjectSignal& signal, double width)
{
    std::vector<double> values;
    return edgesOfSection(centre, normal, signal, width, values);
}

WidthProfile widthProfile(const Polyline& axis, const ObjectSignal& signal, double width, double step)
{
    WidthProfile profile;
    const double length = arcLength(axis);
    const double chord = std::max(1.0, width / 4);
    std::vector<double> values;
    for (double along = 0; along <= length; along += step) {
        const std::optional<PointF> normal = normalAlong(axis, along, chord);
        if (!normal)
            continue;
        profile.along.push_back(along);
        const SectionEdges edges = edgesOfSection(pointAlong(axis, along), *normal, signal, width, values);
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
