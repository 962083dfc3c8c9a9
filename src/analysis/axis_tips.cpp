#include "analysis/axis_tips.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kg {

namespace {

// Where the signal falls to half its level just inside the tip, going from `end` in `direction`.
// The level is taken at the tip, not at the trimmed end: bands make the chromatin there
// darker or paler than at the tip, a pale telomere by half.
PointF tipFrom(PointF end, PointF direction, const ObjectSignal& signal, double width,
               const TipParameters& parameters)
{
    constexpr double step = 0.25;
    auto at = [&](double t) { return PointF{end.x + direction.x * t, end.y + direction.y * t}; };
    std::vector<double> values;
    for (double t = 0; t <= parameters.reach * width; t += step)
        values.push_back(signal.at(at(t)));
    const double strongest = *std::ranges::max_element(values);
    // Past the object: the first place where hardly anything is left.
    std::size_t outside = 0;
    while (outside + 1 < values.size() && values[outside] > parameters.faint * strongest)
        ++outside;
    const auto inside = static_cast<std::size_t>(std::max(3.0, parameters.tipLevel * width) / step);
    const double level = *std::max_element(
        values.begin() + static_cast<std::ptrdiff_t>(outside > inside ? outside - inside : 0),
        values.begin() + static_cast<std::ptrdiff_t>(outside) + 1);
    const double half = level / 2;
    std::size_t i = outside;
    while (i > 0 && values[i - 1] < half)
        --i;
    if (i == 0)
        return end;
    const double before = values[i - 1];
    const double after = values[i];
    const double share = before > after ? (before - half) / (before - after) : 0.0;
    return at((static_cast<double>(i - 1) + share) * step);
}

PointF unit(PointF from, PointF to)
{
    const double size = std::hypot(to.x - from.x, to.y - from.y);
    if (size == 0)
        return {1, 0};
    return {(to.x - from.x) / size, (to.y - from.y) / size};
}

} // namespace

Polyline axisToTips(const Polyline& axis, const ObjectSignal& signal, double width,
                    const TipParameters& parameters)
{
    const double length = arcLength(axis);
    const double trim = std::min(parameters.trim * width, 0.25 * length);
    Polyline kept;
    for (double along = trim; along <= length - trim + 1e-9; along += 1.0)
        kept.push_back(pointAlong(axis, along));
    if (kept.empty() || std::hypot(kept.back().x - pointAlong(axis, length - trim).x,
                                   kept.back().y - pointAlong(axis, length - trim).y) > 1e-6)
        kept.push_back(pointAlong(axis, length - trim));
    const double keptLength = arcLength(kept);
    const double chord = std::min(parameters.direction * width, keptLength / 2);

    const PointF first = kept.front();
    const PointF last = kept.back();
    Polyline result;
    if (keptLength > 0) {
        result.push_back(tipFrom(first, unit(pointAlong(kept, chord), first), signal, width, parameters));
        result.insert(result.end(), kept.begin(), kept.end());
        result.push_back(
            tipFrom(last, unit(pointAlong(kept, keptLength - chord), last), signal, width, parameters));
    } else {
        // A dot of a skeleton: the tips lie either way along the object's longer extent, unknown here.
        result = {first, last};
    }
    return result;
}

} // namespace kg
