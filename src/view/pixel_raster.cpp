#include "view/pixel_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kg {

namespace {

// Far beyond any picture, and small enough that pixel arithmetic cannot overflow.
constexpr double coordinateLimit = 1e9;
constexpr std::int64_t dotLength = 3;
// Circles mark points a few pixels across; bounding the radius bounds the work a damaged
// value could ask for.
constexpr std::int64_t radiusLimit = 1 << 16;
// The outlines of circles up to this radius are worked out once, each pixel once.
constexpr std::int64_t outlinedRadius = 32;

using Outline = std::vector<std::pair<int, int>>;

std::int64_t clamped(double coordinate)
{
    return static_cast<std::int64_t>(std::clamp(coordinate, -coordinateLimit, coordinateLimit));
}

// floor(coordinate + 0.5) within the limits; by truncation, which needs no call into the library.
std::int64_t pixelOf(double coordinate)
{
    const double shifted = std::clamp(coordinate, -coordinateLimit, coordinateLimit) + 0.5;
    const auto truncated = static_cast<std::int64_t>(shifted);
    return static_cast<double>(truncated) > shifted ? truncated - 1 : truncated;
}

// n / d rounded to the nearest whole number, halves upwards; d > 0.
std::int64_t roundedQuotient(std::int64_t n, std::int64_t d)
{
    const std::int64_t twice = 2 * n + d;
    const std::int64_t q = twice / (2 * d);
    return twice % (2 * d) < 0 ? q - 1 : q;
}

// Midpoint circle: one octant walked, mirrored into the other seven; `plot` takes the
// offsets from the centre, some of them more than once.
template <typename Plot> void walkCircle(std::int64_t radius, Plot plot)
{
    std::int64_t x = 0;
    std::int64_t y = radius;
    std::int64_t decision = 1 - y;
    while (x <= y) {
        for (const auto& [px, py] : {std::pair{x, y}, std::pair{y, x}}) {
            plot(px, py);
            plot(-px, py);
            plot(px, -py);
            plot(-px, -py);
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

const Outline& outlineOf(std::int64_t radius)
{
    static const std::array<Outline, outlinedRadius + 1> outlines = [] {
        std::array<Outline, outlinedRadius + 1> all;
        for (std::int64_t r = 0; r <= outlinedRadius; ++r) {
            Outline& outline = all[static_cast<std::size_t>(r)];
            walkCircle(r, [&](std::int64_t x, std::int64_t y) {
                outline.emplace_back(static_cast<int>(x), static_cast<int>(y));
            });
            std::sort(outline.begin(), outline.end());
            outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
        }
        return all;
    }();
    return outlines[static_cast<std::size_t>(radius)];
}

} // namespace

PixelRaster::PixelRaster(QImage& target, QPoint origin)
    : m_bits(target.bits()), m_bytesPerLine(target.bytesPerLine()), m_left(origin.x()), m_top(origin.y()),
      m_right(m_left + target.width() - 1), m_bottom(m_top + target.height() - 1)
{
}

void PixelRaster::line(PointF from, PointF to, QRgb color, LineStyle style)
{
    const std::int64_t x0 = pixelOf(from.x);
    const std::int64_t y0 = pixelOf(from.y);
    const std::int64_t x1 = pixelOf(to.x);
    const std::int64_t y1 = pixelOf(to.y);
    const std::int64_t left = std::min(x0, x1);
    const std::int64_t right = std::max(x0, x1);
    const std::int64_t top = std::min(y0, y1);
    const std::int64_t bottom = std::max(y0, y1);
    if (misses(left, top, right, bottom))
        return;
    linePixels(x0, y0, x1, y1, color | 0xFF000000, style, holds(left, top, right, bottom));
}

void PixelRaster::linePixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, QRgb color,
                             LineStyle style, bool inside)
{
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const std::int64_t steps = alongX ? std::abs(dx) : std::abs(dy);
    const std::int64_t minorDelta = alongX ? dy : dx;
    const int direction = (alongX ? dx : dy) < 0 ? -1 : 1;
    const bool dotted = style == LineStyle::Dotted;
    if (inside) {
        // The same pixels as below, the rounded quotient carried from step to step.
        const std::int64_t majorStride = alongX ? 1 : m_bytesPerLine / 4;
        const std::int64_t minorStride = alongX ? m_bytesPerLine / 4 : 1;
        QRgb* at = pixel(x0, y0);
        const std::int64_t twiceSteps = 2 * steps;
        std::int64_t remainder = steps;
        for (std::int64_t k = 0;; ++k) {
            if (!dotted || (k / dotLength) % 2 == 0)
                *at = color;
            if (k == steps)
                break;
            at += direction * majorStride;
            remainder += 2 * minorDelta;
            if (remainder >= twiceSteps) {
                remainder -= twiceSteps;
                at += minorStride;
            } else if (remainder < 0) {
                remainder += twiceSteps;
                at -= minorStride;
            }
        }
        return;
    }
    const std::int64_t major0 = alongX ? x0 : y0;
    // Only the steps whose major coordinate lies in the painted area are walked.
    const std::int64_t low = alongX ? m_left : m_top;
    const std::int64_t high = alongX ? m_right : m_bottom;
    std::int64_t first = direction > 0 ? low - major0 : major0 - high;
    std::int64_t last = direction > 0 ? high - major0 : major0 - low;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, steps);
    for (std::int64_t k = first; k <= last; ++k) {
        if (dotted && (k / dotLength) % 2 == 1)
            continue;
        const std::int64_t minor = steps == 0 ? 0 : roundedQuotient(k * minorDelta, steps);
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
    const std::int64_t r = std::min(pixelOf(std::abs(radius)), radiusLimit);
    if (misses(cx - r, cy - r, cx + r, cy + r))
        return;
    if (r <= outlinedRadius && holds(cx - r, cy - r, cx + r, cy + r)) {
        QRgb* at = pixel(cx, cy);
        const std::int64_t stride = m_bytesPerLine / 4;
        for (const auto& [x, y] : outlineOf(r))
            at[y * stride + x] = color;
        return;
    }
    walkCircle(r, [&](std::int64_t x, std::int64_t y) { plot(cx + x, cy + y, color); });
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
