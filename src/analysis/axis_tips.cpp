#include "analysis/axis_tips.h"

#include "analysis/width_profile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kg {

namespace {

// Where an end of the trimmed axis goes on: its direction and how fast that turns.
struct EndCourse {
    PointF end;
    double heading = 0;   // radians
    double curvature = 0; // radians per pixel
};

double headingFrom(PointF from, PointF to)
{
    return std::atan2(to.y - from.y, to.x - from.x);
}

// The course at the last point of `line`, from the chords of its last two stretches of `chord`.
EndCourse courseAtEnd(const Polyline& line, double chord, double tightest)
{
    const double length = arcLength(line);
    EndCourse course{line.back(), 0, 0};
    const PointF before = pointAlong(line, length - chord);
    course.heading = headingFrom(before, course.end);
    if (length >= 2 * chord && chord > 0) {
        const double previous = headingFrom(pointAlong(line, length - 2 * chord), before);
        const double turn = std::remainder(course.heading - previous, 2 * std::numbers::pi);
        course.curvature = std::clamp(turn / chord, -1 / tightest, 1 / tightest);
        course.heading += course.curvature * chord / 2;
    }
    return course;
}

PointF along(const EndCourse& course, double t)
{
    if (std::abs(course.curvature) < 1e-9)
        return {course.end.x + std::cos(course.heading) * t, course.end.y + std::sin(course.heading) * t};
    const double turned = course.heading + course.curvature * t;
    return {course.end.x + (std::sin(turned) - std::sin(course.heading)) / course.curvature,
            course.end.y - (std::cos(turned) - std::cos(course.heading)) / course.curvature};
}

// The unit normal of the course `t` pixels on, to its left.
PointF normalOf(const EndCourse& course, double t)
{
    const double heading = course.heading + course.curvature * t;
    return {-std::sin(heading), std::cos(heading)};
}

// How far to either side of a way to a tip its signal is averaged over, in pixels.
double averagedAcross(const TipParameters& parameters)
{
    const double share =
        (parameters.noise - parameters.quietNoise) / (parameters.fullNoise - parameters.quietNoise);
    return parameters.noisyAcross * std::clamp(share, 0.0, 1.0);
}

// The way from the end on along its course to where the signal falls to half its level just
// inside the tip. The level is taken at the tip, not at the trimmed end: bands make the
// chromatin there darker or paler than at the tip, a pale telomere by half.
Polyline wayToTip(const EndCourse& course, const ObjectSignal& signal, double width,
                  const TipParameters& parameters)
{
    constexpr double step = 0.25;
    std::vector<double> values;
    const double across = averagedAcross(parameters);
    for (double t = 0; t <= parameters.reach * width; t += step) {
        const PointF on = along(course, t);
        if (across > 0) {
            const PointF normal = normalOf(course, t);
            const PointF aside{normal.x * across, normal.y * across};
            values.push_back((signal.at(on) + signal.at({on.x + aside.x, on.y + aside.y}) +
                              signal.at({on.x - aside.x, on.y - aside.y})) /
                             3);
        } else {
            values.push_back(signal.at(on));
        }
    }
    const double strongest = *std::ranges::max_element(values);
    // Past the object: the first place where hardly anything is left.
    std::size_t outside = 0;
    while (outside + 1 < values.size() && values[outside] > parameters.faint * strongest)
        ++outside;
    const double shortest = parameters.edgeSpread > 0 ? parameters.spreadLevel * parameters.edgeSpread : 3.0;
    const auto inside = static_cast<std::size_t>(std::max(shortest, parameters.tipLevel * width) / step);
    const double level = *std::max_element(
        values.begin() + static_cast<std::ptrdiff_t>(outside > inside ? outside - inside : 0),
        values.begin() + static_cast<std::ptrdiff_t>(outside) + 1);
    const double half = level / 2;
    std::size_t i = outside;
    while (i > 0 && values[i - 1] < half)
        --i;
    double reach = 0;
    if (i > 0) {
        const double before = values[i - 1];
        const double after = values[i];
        // Where the signal never falls to half within the stretch looked at, the way ends at its end.
        const double share = before > after ? std::min((before - half) / (before - after), 1.0) : 0.0;
        reach = (static_cast<double>(i - 1) + share) * step;
    }
    Polyline way;
    for (double t = 1; t < reach; t += 1)
        way.push_back(along(course, t));
    way.push_back(along(course, reach));
    return way;
}

// The way on from the end of `kept` to its tip, through the middle of the tip's rounded cap. The medial
// line near a tip is pulled aside where the thinned cap forks or a centromere near the tip narrows it, so
// its course may pass the cap's middle to one side and meet the rounded outline short of the tip: the
// course is moved across, smoothly from the end on, to the middle of its section a little inside the tip
// first found, and the tip is looked for again from there. Only a section about as wide as the
// chromosome is the cap's own; a narrower one lies in a neck, whose middle says little about the cap's.
Polyline centredWayToTip(const Polyline& kept, double chord, double tightest, const ObjectSignal& signal,
                         double width, const TipParameters& parameters)
{
    const EndCourse course = courseAtEnd(kept, chord, tightest);
    const Polyline way = wayToTip(course, signal, width, parameters);
    if (!parameters.centred)
        return way;
    Polyline path{course.end};
    path.insert(path.end(), way.begin(), way.end());
    const double at = arcLength(path) - parameters.centreSection * width;
    if (at < 1)
        return way;
    const PointF section = along(course, at);
    const PointF normal = normalOf(course, at);
    const SectionEdges edges = sectionEdges(section, normal, signal, width);
    const double offset = (edges.before + edges.after) / 2;
    if (edges.after - edges.before < parameters.fullSection * width ||
        std::abs(offset) > parameters.furthestAside * width)
        return way;
    EndCourse moved = course;
    moved.end = {section.x + normal.x * offset, section.y + normal.y * offset};
    moved.heading = course.heading + course.curvature * at;
    Polyline centred;
    for (double t = 1; t < at; t += 1) {
        const PointF on = along(course, t);
        const PointF across = normalOf(course, t);
        const double share = t / at;
        const double shift = offset * share * share * (3 - 2 * share);
        centred.push_back({on.x + across.x * shift, on.y + across.y * shift});
    }
    centred.push_back(moved.end);
    const Polyline rest = wayToTip(moved, signal, width, parameters);
    centred.insert(centred.end(), rest.begin(), rest.end());
    return centred;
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
    if (keptLength == 0) {
        // A dot of a skeleton: which way its tips lie is not known here.
        return kept;
    }
    const double chord = std::min(parameters.direction * width, keptLength / 2);
    const double tightest = parameters.tightestBend * width;
    Polyline reversed(kept.rbegin(), kept.rend());
    Polyline result = centredWayToTip(reversed, chord, tightest, signal, width, parameters);
    std::ranges::reverse(result);
    result.insert(result.end(), kept.begin(), kept.end());
    const Polyline last = centredWayToTip(kept, chord, tightest, signal, width, parameters);
    result.insert(result.end(), last.begin(), last.end());
    return result;
}

} // namespace kg
