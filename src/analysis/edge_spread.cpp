#include "analysis/edge_spread.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kg {

namespace {

constexpr double across = 0.25;
// The rise is taken over two pixels: noise over one would make the outline look sharper than it is.
constexpr int chord = 8;
constexpr double sectionStep = 2.0;

} // namespace

double edgeSpread(const Polyline& axis, const ObjectSignal& signal, double width)
{
    const double length = arcLength(axis);
    const int half = static_cast<int>(std::ceil(1.2 * width / across));
    const double normalChord = std::max(1.0, width / 4);
    std::vector<double> values(static_cast<std::size_t>(2 * half + 1));
    std::vector<double> spreads;
    // Sections a width from the ends, or in the middle share of a chromosome too short for that.
    const double margin = std::min(width, 0.3 * length);
    for (double along = margin; along <= length - margin; along += sectionStep) {
        const std::optional<PointF> sectionNormal = normalAlong(axis, along, normalChord);
        if (!sectionNormal)
            continue;
        const PointF normal = *sectionNormal;
        const PointF centre = pointAlong(axis, along);
        for (int k = -half; k <= half; ++k)
            values[static_cast<std::size_t>(k + half)] =
                signal.at({centre.x + normal.x * k * across, centre.y + normal.y * k * across});
        const auto peakAt = static_cast<int>(std::ranges::max_element(values) - values.begin());
        const double peak = values[static_cast<std::size_t>(peakAt)];
        if (peak <= 0)
            continue;
        // A blurred step of height `peak` rises at most by peak / (sigma sqrt(2 pi)) per pixel.
        double outer = 0;
        for (int i = 0; i + chord <= peakAt; ++i)
            outer = std::max(outer, values[static_cast<std::size_t>(i + chord)] -
                                        values[static_cast<std::size_t>(i)]);
        double inner = 0;
        for (int i = 2 * half; i - chord >= peakAt; --i)
            inner = std::max(inner, values[static_cast<std::size_t>(i - chord)] -
                                        values[static_cast<std::size_t>(i)]);
        for (const double rise : {outer, inner}) {
            if (rise > 0)
                spreads.push_back(peak * chord * across / (rise * std::sqrt(2 * std::numbers::pi)));
        }
    }
    if (spreads.empty())
        return 0;
    std::ranges::nth_element(spreads, spreads.begin() + static_cast<std::ptrdiff_t>(spreads.size() / 2));
    return spreads[spreads.size() / 2];
}

} // namespace kg
