#include "view/pixel_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kg {

namespace {

// Far beyond any picture, and small enough that pixel arithmetic cannot overflow.
constexpr double coordinateLimit = 1e9;
constexpr std::int64_t dotLength = 3;
// Circles mark points a few pixels across; bounding the radius bounds the work a damaged
// value could ask for.
constexpr std::int64_t radiusLimit = 1 << 16;

std::int64_t clamped(double coordinate)
{
    return static_cast<std::int64_t>(std::clamp(coordinate, -coordinateLimit, coordinateLimit));
}

std::int64_t pixelOf(double coordinate)
{
    return static_cast<std::int64_t>(
        std::floor(std::clamp(coordinate, -coordinateLimit, coordinateLimit) + 0.5));
}

// n / d rounded to the nearest whole number, halves upwards; d > 0.
std::int64_t roundedQuotient(std::int64_t n, std::int64_t d)
{
    const std::int64_t twice = 2 * n + d;
    const std::int64_t q = twice / (2 * d);
    return twice % (2 * d) < 0 ? q - 1 : q;
}

} // namespace

PixelRaster::PixelRaster(QImage& target, QPoint origin)
    : m_bits(target.bits()), m_bytesPerLine(target.bytesPerLine()), m_left(origin.x()), m_top(origin.y()),
      m_right(m_left + target.width() - 1), m_bottom(m_top + target.height() - 1)
{
}

void PixelRaster::line(PointF from, PointF to, QRgb color, LineStyle style)
{
    color |= 0xFF000000;
    const std::int64_t x0 = pixelOf(from.x);
    const std::int64_t y0 = pixelOf(from.y);
    const std::int64_t dx = pixelOf(to.x) - x0;
    const std::int64_t dy = pixelOf(to.y) - y0;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const std::int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
    const std::int64_t major0 = alongX ? x0 : y0;
    const int direction = (alongX ? dx : dy) < 0 ? -1 : 1;
    // Only the steps whose major coordinate lies in the painted area are walked.
    const std::int64_t low = alongX ? m_left : m_top;
    const std::int64_t high = alongX ? m_right : m_bottom;
    std::int64_t first = direction > 0 ? low - major0 : major0 - high;
    std::int64_t last = direction > 0 ? high - major0 : major0 - low;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, steps);
    for (std::int64_t k = first; k <= last; ++k) {
        if (style == LineStyle::Dotted && (k / dotLength) % 2 == 1)
            continue;
        const std::int64_t minor = steps == 0 ? 0 : roundedQuotient(k * (alongX ? dy : dx), steps);
        const std::int64_t major = major0 + direction * k;
        if (alongX)
            plot(major, y0 + minor, color);
        else
            plot(x0 + minor, major, color);
    }
}

void PixelRaster::circle(PointF centre, double radius, QRgb color)
{
    color |= 0xFF000000;
    const std::int64_t cx = pixelOf(centre.x);
    const std::int64_t cy = pixelOf(centre.y);
    // Midpoint circle: one octant walked, mirrored into the other seven.
    std::int64_t x = 0;
    std::int64_t y = std::min(pixelOf(std::abs(radius)), radiusLimit);
    std::int64_t decision = 1 - y;
    while (x <= y) {
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
            plot(cx + px, cy + py, color);
            plot(cx - px, cy + py, color);
            plot(cx + px, cy - py, color);
            plot(cx - px, cy - py, color);
        }
        ++x;
        if (decision < 0) {
            decision += 2 * x + 1;
        } else {
            --y;
            decision += 2 * (x - y) + 1;
        }
    }
}

void PixelRaster::box(PointF topLeft, PointF bottomRight, QRgb color)
{
    color |= 0xFF000000;
    // Pixel p stands for the point p, as the rounding of lines and circles has it.
    const std::int64_t left = std::max(clamped(std::ceil(topLeft.x)), m_left);
    const std::int64_t right = std::min(clamped(std::ceil(bottomRight.x)) - 1, m_right);
    const std::int64_t top = std::max(clamped(std::ceil(topLeft.y)), m_top);
    const std::int64_t bottom = std::min(clamped(std::ceil(bottomRight.y)) - 1, m_bottom);
    for (std::int64_t y = top; y <= bottom; ++y)
        for (std::int64_t x = left; x <= right; ++x)
            plot(x, y, color);
}

} // namespace kg
