#pragma once

#include "platform/surface.h"

#include <optional>
#include <vector>

namespace kg {

using Polyline = std::vector<PointF>;

double arcLength(const Polyline& line);

// The point `along` pixels from the first point, clamped to the ends.
PointF pointAlong(const Polyline& line, double along);

// The unit normal of the line at `along`, taken over the chord from `along - chord` to
// `along + chord`; none where that chord has no length.
std::optional<PointF> normalAlong(const Polyline& line, double along, double chord);

// The stretch of the line from `from` to `to` pixels along it, about a pixel between its points.
Polyline part(const Polyline& line, double from, double to);

// Points `step` apart along the line, its two ends included.
Polyline resampled(const Polyline& line, double step);

// Each point the Gaussian-weighted mean of its neighbours along the line (`sigma` in points),
// the ends kept in place: a pixel staircase made smooth, so that its length is the curve's.
Polyline smoothed(const Polyline& line, double sigma);

// The line's point nearest to `point`: how far from it that lies, and how far along the line.
struct NearestOnLine {
    double distance = 0;
    double along = 0;
};
NearestOnLine nearestOn(const Polyline& line, PointF point);

// The distance from `point` to the nearest point of the line.
double distanceTo(const Polyline& line, PointF point);

// The mean distance of each line's points to the other line, the larger of the two ways.
double axisDistance(const Polyline& a, const Polyline& b);

} // namespace kg
