#include "drawn_spread.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kg::test {

namespace {

double square(double x)
{
    return x * x;
}

// Where a pixel lies against the axis: how far along it (pixels) and how far off.
std::pair<double, double> against(const DrawnChromosome& c, double x, double y)
{
    constexpr int steps = 400;
    double bestAlong = 0;
    double bestOff = 1e9;
    PointF a = c.axisPoint(0);
    for (int i = 1; i <= steps; ++i) {
        const PointF b = c.axisPoint(static_cast<double>(i) / steps);
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double off = std::hypot(x - a.x - t * dx, y - a.y - t * dy);
        if (off < bestOff) {
            bestOff = off;
            bestAlong = (i - 1 + t) * c.length / steps;
        }
        a = b;
    }
    return {bestAlong, bestOff};
}

// How much of the light the chromosome absorbs at (x, y).
double absorbed(const DrawnChromosome& c, double x, double y)
{
    const auto [along, off] = against(c, x, y);
    const double radius = c.width / 2;
    const double fromTip = std::min(along, c.length - along);
    double half = fromTip < radius ? std::sqrt(square(radius) - square(radius - fromTip)) : radius;
    const double nearCentromere = std::exp(-square((along - c.centromere * c.length) / (0.45 * c.width)));
    half *= 1 - 0.3 * nearCentromere;
    const double coverage = std::clamp(half - off + 0.5, 0.0, 1.0);
    const double groove = 1 - 0.25 * std::exp(-square(off / (0.09 * c.width))) * (1 - nearCentromere);
    return coverage * 0.6 * groove;
}

} // namespace

PointF DrawnChromosome::axisPoint(double along) const
{
    const double degrees = std::numbers::pi / 180;
    const double s = along * length;
    const double curvature = bend * degrees / length;
    const double h = heading * degrees;
    if (std::abs(curvature) < 1e-9)
        return {start.x + s * std::cos(h), start.y + s * std::sin(h)};
    return {start.x + (std::sin(h + curvature * s) - std::sin(h)) / curvature,
            start.y - (std::cos(h + curvature * s) - std::cos(h)) / curvature};
}

QImage drawnSpread(int width, int height, const std::vector<DrawnChromosome>& chromosomes,
                   const std::vector<DrawnNucleus>& nuclei, bool fluorescence)
{
    std::vector<double> light(static_cast<std::size_t>(width) * height, 1.0);
    for (const DrawnChromosome& c : chromosomes) {
        const PointF a = c.axisPoint(0);
        const PointF m = c.axisPoint(0.5);
        const PointF b = c.axisPoint(1);
        const int left = static_cast<int>(std::min({a.x, m.x, b.x}) - c.width);
        const int right = static_cast<int>(std::max({a.x, m.x, b.x}) + c.width);
        const int top = static_cast<int>(std::min({a.y, m.y, b.y}) - c.width);
        const int bottom = static_cast<int>(std::max({a.y, m.y, b.y}) + c.width);
        for (int y = std::max(0, top); y <= std::min(height - 1, bottom); ++y)
            for (int x = std::max(0, left); x <= std::min(width - 1, right); ++x)
                light[static_cast<std::size_t>(y) * width + x] *= 1 - absorbed(c, x, y);
    }
    for (const DrawnNucleus& n : nuclei) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double coverage =
                    std::clamp(n.radius - std::hypot(x - n.centre.x, y - n.centre.y) + 0.5, 0.0, 1.0);
                const double grain = 0.1 * std::sin(x * 0.9) * std::sin(y * 1.3);
                light[static_cast<std::size_t>(y) * width + x] *= 1 - coverage * (0.45 + grain);
            }
        }
    }
    QImage image(width, height, QImage::Format_Grayscale8);
    unsigned long long state = 20261226;
    auto noise = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 53) - 0.5;
    };
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const double lamp =
                200 - 30 * square((x - width / 2.0) / width) - 20 * square((y - height / 3.0) / height);
            double grey = lamp * light[static_cast<std::size_t>(y) * width + x] + 10 * (noise() + noise());
            if (fluorescence)
                grey = 20 + 200 - grey;
            row[x] = static_cast<uchar>(std::clamp(std::lround(grey), 0L, 255L));
        }
    }
    return image;
}

QImage blurred(const QImage& grey, double sigma)
{
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weights;
    for (int k = -reach; k <= reach; ++k)
        weights.push_back(std::exp(-0.5 * square(k / sigma)));
    const int width = grey.width();
    const int height = grey.height();
    std::vector<double> picture(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[static_cast<std::size_t>(y) * width + x] = grey.constScanLine(y)[x];
    // One pass along the rows, one down the columns; the edge pixels stand in beyond the edges.
    for (const bool alongRows : {true, false}) {
        std::vector<double> result(picture.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                double sum = 0;
                double total = 0;
                for (int k = -reach; k <= reach; ++k) {
                    const int sx = alongRows ? std::clamp(x + k, 0, width - 1) : x;
                    const int sy = alongRows ? y : std::clamp(y + k, 0, height - 1);
                    sum += weights[static_cast<std::size_t>(k + reach)] *
                           picture[static_cast<std::size_t>(sy) * width + sx];
                    total += weights[static_cast<std::size_t>(k + reach)];
                }
                result[static_cast<std::size_t>(y) * width + x] = sum / total;
            }
        }
        picture = std::move(result);
    }
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(
                std::clamp(std::lround(picture[static_cast<std::size_t>(y) * width + x]), 0L, 255L));
    return image;
}

} // namespace kg::test
