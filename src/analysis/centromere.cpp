#include "analysis/centromere.h"

#include <algorithm>
#include <cmath>

namespace kg {

namespace {

// The width of a chromosome without a constriction, `fromTip` pixels from its nearer tip:
// a half disc at each end.
double expectedWidth(double fromTip, double width)
{
    const double radius = width / 2;
    if (fromTip >= radius)
        return width;
    const double off = radius - std::max(0.0, fromTip);
    return 2 * std::sqrt(radius * radius - off * off);
}

std::vector<double> smoothedValues(const std::vector<double>& values, double sigma)
{
    const auto count = static_cast<int>(values.size());
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> result(values.size());
    for (int i = 0; i < count; ++i) {
        double sum = 0;
        double total = 0;
        for (int k = std::max(0, i - reach); k <= std::min(count - 1, i + reach); ++k) {
            const double weight = std::exp(-0.5 * (k - i) * (k - i) / (sigma * sigma));
            sum += weight * values[static_cast<std::size_t>(k)];
            total += weight;
        }
        result[static_cast<std::size_t>(i)] = sum / total;
    }
    return result;
}

} // namespace

Constriction findCentromere(const WidthProfile& profile, double length, double width,
                            const CentromereParameters& parameters)
{
    Constriction found;
    if (profile.width.size() < 3 || width <= 0)
        return found;
    const double step = profile.along.size() > 1 ? profile.along[1] - profile.along[0] : 1.0;
    const double sigma = std::max(0.5, parameters.smoothing * width / step);
    const std::vector<double> widths = smoothedValues(profile.width, sigma);
    // The expected shape is smoothed as the profile is: smoothing rounds the caps' steep fall, and
    // compared with the sharp shape that would look like a constriction just inside each tip.
    std::vector<double> expected;
    for (const double along : profile.along)
        expected.push_back(expectedWidth(std::min(along, length - along), width));
    expected = smoothedValues(expected, sigma);
    std::vector<double> ratios;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const double fromTip = std::min(profile.along[i], length - profile.along[i]);
        if (fromTip >= parameters.tipExclusion * width) {
            ratios.push_back(widths[i] / expected[i]);
            places.push_back(i);
        }
    }
    if (ratios.size() < 3)
        return found;
    const auto narrowest = static_cast<std::size_t>(std::ranges::min_element(ratios) - ratios.begin());
    // A minimum on the edge of the searched stretch is the cap narrowing faster than expected.
    if (narrowest == 0 || narrowest + 1 == ratios.size())
        return found;
    const std::size_t place = places[narrowest];
    std::vector<double> sorted = ratios;
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    found.depth = sorted[sorted.size() / 2] - ratios[narrowest];
    if (found.depth >= parameters.minimumDepth)
        found.at = profile.along[place];
    return found;
}

} // namespace kg
