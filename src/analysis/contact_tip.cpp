#include "analysis/contact_tip.h"

#include "analysis/running_mean.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace kg {

namespace {

// The point `along` pixels from the first point of `line`, straight on past its last point.
PointF onwards(const Polyline& line, double length, double along)
{
    if (along <= length)
        return pointAlong(line, along);
    const PointF end = line.back();
    const PointF before = pointAlong(line, std::max(0.0, length - 1));
    const double size = std::hypot(end.x - before.x, end.y - before.y);
    if (size == 0)
        return end;
    const double past = along - length;
    return {end.x + (end.x - before.x) / size * past, end.y + (end.y - before.y) / size * past};
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// How far along `toTip` (straight on past its end) the overlap's far edge lies; none where no
// overlap shows.
std::optional<double> overlapEdge(const Polyline& toTip, double length, double cut,
                                  const ObjectSignal& signal, double width,
                                  const ContactTipParameters& parameters)
{
    std::vector<double> own;
    for (double along = std::max(0.0, cut - parameters.levelStretch * width); along <= cut; along += 0.5)
        own.push_back(signal.at(pointAlong(toTip, along)));
    const double level = median(own);
    if (level <= 0)
        return std::nullopt;
    constexpr double step = 0.25;
    std::vector<double> raw;
    for (double along = cut; along <= length + parameters.beyond * width; along += step)
        raw.push_back(signal.at(onwards(toTip, length, along)));
    const std::vector<double> values =
        runningMean(raw, static_cast<std::ptrdiff_t>(std::round(parameters.smoothing * width / 2 / step)));
    // A dark band before the contact may be as dense as the overlap: the overlap is the last
    // stretch that dense, and its densest point lies within `overlapSpan` before its end.
    const double dense = level * (1 + parameters.excess);
    const auto last =
        std::find_if(values.rbegin(), values.rend(), [dense](double value) { return value >= dense; });
    if (last == values.rend())
        return std::nullopt;
    const auto end = last.base();
    const auto span = static_cast<std::ptrdiff_t>(parameters.overlapSpan * width / step);
    const auto densest = std::max_element(end - std::min(span, end - values.begin()), end);
    // Beyond the overlap the other chromosome shows alone, the overlap less this one's level; the
    // blur rounds that step off, most where the other's outline lies just beyond.
    const double edge = *densest - parameters.fall * level;
    for (auto i = densest; i + 1 != values.end(); ++i) {
        if (*(i + 1) < edge) {
            const double share = (*i - edge) / (*i - *(i + 1));
            return cut + (static_cast<double>(i - values.begin()) + share) * step;
        }
    }
    return std::nullopt;
}

} // namespace

Polyline toContactTip(const Polyline& toTip, PointF cut, const ObjectSignal& signal, double width,
                      double overlap, const ContactTipParameters& parameters)
{
    const double length = arcLength(toTip);
    if (toTip.size() < 2 || length == 0)
        return toTip;
    const std::optional<double> edge =
        overlapEdge(toTip, length, nearestOn(toTip, cut).along, signal, width, parameters);
    // Each tip lies about as far as the other's signal begins, or beyond: an edge well short of
    // that is a dark band's.
    const double tip =
        edge && *edge >= length - parameters.shortOf * width ? *edge : length + overlap * width;
    Polyline piece = part(toTip, 0, std::min(tip, length));
    if (tip > length)
        piece.push_back(onwards(toTip, length, tip));
    return resampled(piece, 1.0);
}

} // namespace kg
