#include "proposal_mending.h"

#include "commands/proposal_editing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace kg::scoring {

namespace {

kg::Proposal editable(const Proposal& proposal)
{
    kg::Proposal p;
    for (const Point q : proposal.axis)
        p.axis.push_back({q.x, q.y});
    p.length = proposal.length;
    p.width = proposal.width;
    if (proposal.centromere)
        p = withCentromereNear(p, {proposal.centromere->x, proposal.centromere->y});
    return p;
}

Proposal scored(const kg::Proposal& edited)
{
    Proposal p;
    for (const PointF q : edited.axis)
        p.axis.push_back({q.x, q.y});
    p.length = edited.length;
    p.width = edited.width;
    if (edited.centromere)
        p.centromere = Point{edited.centromere->x, edited.centromere->y};
    return p;
}

double apart(PointF a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The middle between the two chromosomes' nearest tips: where a user cuts them apart.
PointF contactOf(const TrueChromosome& one, const TrueChromosome& other)
{
    PointF best{};
    double nearest = std::numeric_limits<double>::infinity();
    for (const Point a : {one.axis.front(), one.axis.back()}) {
        for (const Point b : {other.axis.front(), other.axis.back()}) {
            const double d = std::hypot(a.x - b.x, a.y - b.y);
            if (d < nearest) {
                nearest = d;
                best = {(a.x + b.x) / 2, (a.y + b.y) / 2};
            }
        }
    }
    return best;
}

int interactionsFor(const TrueChromosome& truth, const Proposal& part)
{
    return dragsToMend(truth, part).value_or(1 + 20);
}

// The point `arc` along the polyline from its first point.
PointF pointAlong(const std::vector<Point>& line, double arc)
{
    double walked = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const double step = std::hypot(line[i + 1].x - line[i].x, line[i + 1].y - line[i].y);
        if (walked + step >= arc && step > 0) {
            const double t = (arc - walked) / step;
            return {line[i].x + t * (line[i + 1].x - line[i].x), line[i].y + t * (line[i + 1].y - line[i].y)};
        }
        walked += step;
    }
    return {line.back().x, line.back().y};
}

bool right(const TrueChromosome& truth, const kg::Proposal& proposal)
{
    const ChromosomeOutcome outcome = judged(truth, scored(proposal));
    return outcome.lengthRight && outcome.centromereRight;
}

} // namespace

std::optional<int> dragsToMend(const TrueChromosome& truth, const Proposal& proposal)
{
    const kg::Proposal shown = editable(proposal);
    if (right(truth, shown))
        return 0;
    // Each tip goes to the true tip at its own end of the chromosome.
    const PointF first = shown.axis.front();
    const PointF last = shown.axis.back();
    const bool sameWay = apart(first, truth.axis.front()) + apart(last, truth.axis.back()) <=
                         apart(first, truth.axis.back()) + apart(last, truth.axis.front());
    const Point firstTip = sameWay ? truth.axis.front() : truth.axis.back();
    const Point lastTip = sameWay ? truth.axis.back() : truth.axis.front();
    const PointF centromere = pointAlong(truth.axis, truth.centromereAt);

    // The drags as bits: the first tip, the last tip, the centromere; fewest first.
    constexpr std::array<int, 7> byCount{1, 2, 4, 3, 5, 6, 7};
    for (const int drags : byCount) {
        kg::Proposal mended = shown;
        if (drags & 1)
            mended = withTipAt(mended, true, {firstTip.x, firstTip.y});
        if (drags & 2)
            mended = withTipAt(mended, false, {lastTip.x, lastTip.y});
        if (drags & 4)
            mended = withCentromereNear(mended, centromere);
        if (right(truth, mended))
            return std::popcount(static_cast<unsigned>(drags));
    }
    return std::nullopt;
}

std::optional<int> interactionsAfterCutting(const TrueChromosome& one, const TrueChromosome& other,
                                            const Proposal& proposal)
{
    const kg::Proposal shown = editable(proposal);
    const auto parts = splitAt(shown, contactOf(one, other), std::max(shown.width, 3.0));
    if (!parts)
        return std::nullopt;
    const Proposal first = scored(parts->first);
    const Proposal second = scored(parts->second);
    const auto matches = [](const TrueChromosome& truth, const Proposal& part) {
        return axesApart(truth.axis, part.axis) < truth.width / 2;
    };
    if (matches(one, first) && matches(other, second))
        return 1 + interactionsFor(one, first) + interactionsFor(other, second);
    if (matches(one, second) && matches(other, first))
        return 1 + interactionsFor(one, second) + interactionsFor(other, first);
    return std::nullopt;
}

} // namespace kg::scoring
