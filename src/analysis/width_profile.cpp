#include "analysis/width_profile.h"

#include <algorithm>
#include <cmath>

namespace kg {

namespace {

constexpr double across = 0.25;

// The width of the section through `centre` along `normal`, from the outside inwards on each side.
double sectionWidth(PointF centre, PointF normal, const ObjectSignal& signal, double reach,
                    std::vector<double>& values)
{
    const int half = static_cast<int>(std::ceil(reach / across));
    values.resize(static_cast<std::size_t>(2 * half + 1));
    double peak = 0;
    for (int k = -half; k <= half; ++k) {
        const double t = k * across;
        const double value = signal.at({centre.x + normal.x * t, centre.y + normal.y * t});
        values[static_cast<std::size_t>(k + half)] = value;
        peak = std::max(peak, value);
    }
    if (peak <= 0)
        return 0;
    const double level = peak / 2;
    auto crossing = [&](int from, int by) {
        for (int i = from; i != half; i += by) {
            const double outer = values[static_cast<std::size_t>(i)];
            const double inner = values[static_cast<std::size_t>(i + by)];
            if (inner >= level)
                return ((i - half) + by * (level - outer) / std::max(inner - outer, 1e-9)) * across;
        }
        return 0.0;
    };
    const int last = 2 * half;
    return crossing(last, -1) - crossing(0, 1);
}

} // namespace

WidthProfile widthProfile(const Polyline& axis, const ObjectSignal& signal, double width, double step)
{
    WidthProfile profile;
    const double length = arcLength(axis);
    const double reach = 1.2 * width;
    const double chord = std::max(1.0, width / 4);
    std::vector<double> values;
    for (double along = 0; along <= length; along += step) {
        const PointF before = pointAlong(axis, along - chord);
        const PointF after = pointAlong(axis, along + chord);
        const double size = std::hypot(after.x - before.x, after.y - before.y);
        if (size == 0)
            continue;
        const PointF normal{-(after.y - before.y) / size, (after.x - before.x) / size};
        profile.along.push_back(along);
        profile.width.push_back(sectionWidth(pointAlong(axis, along), normal, signal, reach, values));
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
