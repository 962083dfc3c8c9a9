#include "analysis/polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kg {

namespace {

double distance(PointF a, PointF b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double meanDistanceTo(const Polyline& from, const Polyline& to)
{
    if (from.empty())
        return 0;
    double sum = 0;
    for (const PointF p : from)
        sum += distanceTo(to, p);
    return sum / static_cast<double>(from.size());
}

// The segment from point `index` to the next nearest to `point`, and the share `t` of it to the
// nearest point there.
struct NearestSegment {
    std::size_t index = 0;
    double t = 0;
    double distance = 0;
};

NearestSegment nearestSegment(const Polyline& line, PointF point)
{
    if (line.size() == 1)
        return {0, 0, distance(line.front(), point)};
    NearestSegment best{0, 0, std::numeric_limits<double>::infinity()};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PointF a = line[i - 1];
        const double dx = line[i].x - a.x;
        const double dy = line[i].y - a.y;
        const double size = dx * dx + dy * dy;
        const double t =
            size > 0 ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / size, 0.0, 1.0) : 0.0;
        const double apart = std::hypot(point.x - a.x - t * dx, point.y - a.y - t * dy);
        if (apart < best.distance)
            best = {i - 1, t, apart};
    }
    return best;
}

} // namespace

double arcLength(const Polyline& line)
{
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += distance(line[i - 1], line[i]);
    return length;
}

PointF pointAlong(const Polyline& line, double along)
{
    if (line.empty())
        return {};
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double segment = distance(line[i - 1], line[i]);
        if (along <= segment && segment > 0) {
            const double t = std::max(0.0, along) / segment;
            return {line[i - 1].x + (line[i].x - line[i - 1].x) * t,
                    line[i - 1].y + (line[i].y - line[i - 1].y) * t};
        }
        along -= segment;
    }
    return line.back();
}

std::optional<PointF> normalAlong(const Polyline& line, double along, double chord)
{
    const PointF before = pointAlong(line, along - chord);
    const PointF after = pointAlong(line, along + chord);
    const double size = std::hypot(after.x - before.x, after.y - before.y);
    if (size == 0)
        return std::nullopt;
    return PointF{-(after.y - before.y) / size, (after.x - before.x) / size};
}

Polyline part(const Polyline& line, double from, double to)
{
    Polyline result;
    for (double along = from; along < to; along += 1.0)
        result.push_back(pointAlong(line, along));
    result.push_back(pointAlong(line, to));
    return result;
}

Polyline resampled(const Polyline& line, double step)
{
    const double length = arcLength(line);
    const int pieces = std::max(1, static_cast<int>(std::lround(length / step)));
    Polyline result;
    result.reserve(static_cast<std::size_t>(pieces) + 1);
    std::size_t segment = 1;
    double segmentStart = 0;
    for (int k = 0; k <= pieces; ++k) {
        const double along = length * k / pieces;
        while (segment + 1 < line.size() &&
               segmentStart + distance(line[segment - 1], line[segment]) < along) {
            segmentStart += distance(line[segment - 1], line[segment]);
            ++segment;
        }
        if (line.size() < 2) {
            result.push_back(line.empty() ? PointF{} : line.front());
            continue;
        }
        const double size = distance(line[segment - 1], line[segment]);
        const double t = size > 0 ? std::clamp((along - segmentStart) / size, 0.0, 1.0) : 0.0;
        result.push_back({line[segment - 1].x + (line[segment].x - line[segment - 1].x) * t,
                          line[segment - 1].y + (line[segment].y - line[segment - 1].y) * t});
    }
    return result;
}

Polyline smoothed(const Polyline& line, double sigma)
{
    const auto count = static_cast<int>(line.size());
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    Polyline result(line.size());
    for (int i = 0; i < count; ++i) {
        // The window shrinks towards the ends so that it stays symmetric and the ends stay put.
        const int half = std::min({reach, i, count - 1 - i});
        double x = 0;
        double y = 0;
        double total = 0;
        for (int k = -half; k <= half; ++k) {
            const double weight = std::exp(-0.5 * (k * k) / (sigma * sigma));
            x += weight * line[static_cast<std::size_t>(i + k)].x;
            y += weight * line[static_cast<std::size_t>(i + k)].y;
            total += weight;
        }
        result[static_cast<std::size_t>(i)] = {x / total, y / total};
    }
    return result;
}

NearestOnLine nearestOn(const Polyline& line, PointF point)
{
    const NearestSegment nearest = nearestSegment(line, point);
    double along = 0;
    for (std::size_t i = 1; i <= nearest.index; ++i)
        along += distance(line[i - 1], line[i]);
    if (nearest.index + 1 < line.size())
        along += nearest.t * distance(line[nearest.index], line[nearest.index + 1]);
    return {nearest.distance, along};
}

double distanceTo(const Polyline& line, PointF point)
{
    return nearestSegment(line, point).distance;
}

double axisDistance(const Polyline& a, const Polyline& b)
{
    return std::max(meanDistanceTo(a, b), meanDistanceTo(b, a));
}

} // namespace kg
