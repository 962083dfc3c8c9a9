#include "spread_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kg::spread {

namespace {

using sample::Sequence;
constexpr double pi = std::numbers::pi;

Placed placedFrom(std::vector<AxisPoint> axis, double width)
{
    Placed placed{std::move(axis), width};
    placed.left = placed.right = placed.axis.front().x;
    placed.top = placed.bottom = placed.axis.front().y;
    for (const AxisPoint p : placed.axis) {
        placed.left = std::min(placed.left, p.x);
        placed.right = std::max(placed.right, p.x);
        placed.top = std::min(placed.top, p.y);
        placed.bottom = std::max(placed.bottom, p.y);
    }
    return placed;
}

double distance(AxisPoint a, AxisPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Whether the stretch [from, to) of `a`'s points keeps `gap` clear of `b`'s outline.
bool keepsClear(const Placed& a, std::size_t from, std::size_t to, const Placed& b, double gap)
{
    const double reach = (a.width + b.width) / 2 + gap;
    if (a.right + reach < b.left || b.right + reach < a.left || a.bottom + reach < b.top ||
        b.bottom + reach < a.top)
        return true;
    const std::size_t stride = std::max<std::size_t>(1, static_cast<std::size_t>(b.width / 4));
    for (std::size_t i = from; i < to; i += std::max<std::size_t>(1, static_cast<std::size_t>(a.width / 4))) {
        for (std::size_t j = 0; j < b.axis.size(); j += stride) {
            if (distance(a.axis[i], b.axis[j]) < reach)
                return false;
        }
        if (distance(a.axis[i], b.axis.back()) < reach)
            return false;
    }
    return true;
}

AxisPoint rotated(AxisPoint p, double angle)
{
    return {p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)};
}

double directionAt(const std::vector<AxisPoint>& axis, std::size_t i)
{
    const std::size_t before = i == 0 ? 0 : i - 1;
    const std::size_t after = std::min(axis.size() - 1, i + 1);
    return std::atan2(axis[after].y - axis[before].y, axis[after].x - axis[before].x);
}

// The shape turned and moved so that its point `anchor` lies at `at`, heading `heading`.
std::vector<AxisPoint> posed(const std::vector<AxisPoint>& local, std::size_t anchor, AxisPoint at,
                             double heading)
{
    const double turn = heading - directionAt(local, anchor);
    const AxisPoint pivot = rotated(local[anchor], turn);
    std::vector<AxisPoint> axis;
    for (const AxisPoint p : local) {
        const AxisPoint q = rotated(p, turn);
        axis.push_back({q.x - pivot.x + at.x, q.y - pivot.y + at.y});
    }
    return axis;
}

} // namespace

Placement::Placement(int width, int height, double gap, Sequence& random)
    : m_width(width), m_height(height), m_gap(gap), m_random(random)
{
}

bool Placement::inside(const Placed& p) const
{
    const double margin = p.width / 2 + std::max(10.0, p.width);
    return p.left > margin && p.top > margin && p.right < m_width - margin && p.bottom < m_height - margin;
}

// Whether `candidate` keeps clear of everything placed and of the nuclei; its points
// [exemptFrom, exemptTo) may lie on `partner`.
bool Placement::fits(const Placed& candidate, int partner, std::size_t exemptFrom, std::size_t exemptTo) const
{
    if (!inside(candidate))
        return false;
    for (const Distractor& nucleus : m_nuclei) {
        const double reach = nucleus.radius * nucleus.elongation * 1.1 + candidate.width / 2 + m_gap;
        for (const AxisPoint p : candidate.axis) {
            if (distance(p, nucleus.centre) < reach)
                return false;
        }
    }
    for (std::size_t i = 0; i < m_placed.size(); ++i) {
        if (!m_placed[i])
            continue;
        const Placed& other = *m_placed[i];
        if (static_cast<int>(i) != partner) {
            if (!keepsClear(candidate, 0, candidate.axis.size(), other, m_gap))
                return false;
        } else if (!keepsClear(candidate, 0, exemptFrom, other, m_gap) ||
                   !keepsClear(candidate, exemptTo, candidate.axis.size(), other, m_gap)) {
            return false;
        }
    }
    return true;
}

std::optional<Placed> Placement::anywhere(const Shape& shape)
{
    for (int attempt = 0; attempt < 600; ++attempt) {
        const AxisPoint at{m_random.between(0, m_width), m_random.between(0, m_height)};
        Placed candidate = placedFrom(
            posed(shape.axis, shape.axis.size() / 2, at, m_random.between(0, 2 * pi)), shape.width);
        if (fits(candidate, -1, 0, 0))
            return candidate;
    }
    return std::nullopt;
}

// Tip on tip, or tip against the side as a T, the outlines overlapping a little.
std::optional<Placed> Placement::touching(const Shape& shape, int partner)
{
    const Placed& other = *m_placed[static_cast<std::size_t>(partner)];
    const double reach = (shape.width + other.width) / 2 + m_gap;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const double overlap = m_random.between(0.15, 0.35) * std::min(shape.width, other.width);
        AxisPoint tip;
        double heading = 0;
        double leaves = 0; // the arc beyond which the shape must keep clear of the other
        if (m_random.next() < 0.5) {
            const bool atEnd = m_random.next() < 0.5;
            const std::size_t end = atEnd ? other.axis.size() - 1 : 0;
            const double outwards = directionAt(other.axis, end) + (atEnd ? 0 : pi);
            tip = {other.axis[end].x - overlap * std::cos(outwards),
                   other.axis[end].y - overlap * std::sin(outwards)};
            const double turn = m_random.signedBetween(pi / 6, 13 * pi / 18);
            heading = outwards + turn;
            leaves = (reach + overlap) / std::sin(std::min(std::abs(turn), pi / 2)) + 2;
        } else {
            const auto side = static_cast<std::size_t>(m_random.between(0.25, 0.75) * other.axis.size());
            const double normal = directionAt(other.axis, side) + (m_random.next() < 0.5 ? pi / 2 : -pi / 2);
            const double depth = other.width / 2 - overlap;
            tip = {other.axis[side].x + depth * std::cos(normal),
                   other.axis[side].y + depth * std::sin(normal)};
            const double turn = m_random.between(-0.6, 0.6);
            heading = normal + turn;
            leaves = reach / std::cos(turn) + 2;
        }
        Placed candidate = placedFrom(posed(shape.axis, 0, tip, heading), shape.width);
        if (fits(candidate, partner, 0, std::min(static_cast<std::size_t>(leaves), candidate.axis.size())))
            return candidate;
    }
    return std::nullopt;
}

// An X: the shapes cross well inside both, at a clear angle.
std::optional<Placed> Placement::crossing(const Shape& shape, int partner)
{
    const Placed& other = *m_placed[static_cast<std::size_t>(partner)];
    for (int attempt = 0; attempt < 200; ++attempt) {
        const auto there = static_cast<std::size_t>(m_random.between(0.3, 0.7) * other.axis.size());
        const auto here = static_cast<std::size_t>(m_random.between(0.3, 0.7) * shape.axis.size());
        const double angle = m_random.signedBetween(2 * pi / 9, pi / 2);
        Placed candidate = placedFrom(
            posed(shape.axis, here, other.axis[there], directionAt(other.axis, there) + angle), shape.width);
        const double overlapping =
            ((shape.width + other.width) / 2 + m_gap) / std::sin(std::abs(angle)) + shape.width;
        const auto reach = static_cast<std::size_t>(overlapping);
        const std::size_t from = here > reach ? here - reach : 0;
        if (fits(candidate, partner, from, std::min(candidate.axis.size(), here + reach)))
            return candidate;
    }
    return std::nullopt;
}

void Placement::keep(std::size_t index, Placed placed)
{
    if (m_placed.size() <= index)
        m_placed.resize(index + 1);
    m_placed[index] = std::move(placed);
}

bool Placement::placeNucleus(Distractor nucleus)
{
    const double reach = nucleus.radius * nucleus.elongation * 1.1 + 10;
    for (int attempt = 0; attempt < 100; ++attempt) {
        nucleus.centre = {m_random.between(reach, m_width - reach),
                          m_random.between(reach, m_height - reach)};
        bool apart = true;
        for (const Distractor& other : m_nuclei)
            apart =
                apart && distance(nucleus.centre, other.centre) >
                             (nucleus.radius * nucleus.elongation + other.radius * other.elongation) * 1.2;
        if (apart) {
            m_nuclei.push_back(nucleus);
            return true;
        }
    }
    return false;
}

// A small thing placed clear of the chromosomes and of the other distractors.
std::optional<AxisPoint> Placement::clearSpot(double radius, const std::vector<Distractor>& others)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const AxisPoint at{m_random.between(radius + 5, m_width - radius - 5),
                           m_random.between(radius + 5, m_height - radius - 5)};
        Placed dot = placedFrom({at}, 2 * radius);
        bool clear = true;
        for (const std::optional<Placed>& chromosome : m_placed)
            clear = clear && (!chromosome || keepsClear(dot, 0, 1, *chromosome, m_gap));
        for (const Distractor& other : others)
            clear =
                clear && distance(at, other.centre) > (radius + other.radius * other.elongation) * 1.2 + 2;
        if (clear)
            return at;
    }
    return std::nullopt;
}

} // namespace kg::spread
