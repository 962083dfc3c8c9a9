#include "commands/proposal_editing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kg {

namespace {

double lengthOf(const std::vector<PointF>& axis)
{
    double length = 0;
    for (std::size_t i = 1; i < axis.size(); ++i)
        length += std::hypot(axis[i].x - axis[i - 1].x, axis[i].y - axis[i - 1].y);
    return length;
}

Proposal withAxis(const Proposal& proposal, std::vector<PointF> axis)
{
    Proposal changed = proposal;
    changed.axis = std::move(axis);
    changed.length = lengthOf(changed.axis);
    if (proposal.centromere)
        changed = withCentromereNear(changed, *proposal.centromere);
    return changed;
}

} // namespace

AxisProjection projectOntoAxis(const std::vector<PointF>& axis, PointF point)
{
    AxisProjection best;
    best.distance = std::numeric_limits<double>::infinity();
    if (axis.size() == 1)
        return {0, axis[0], 0, std::hypot(point.x - axis[0].x, point.y - axis[0].y)};
    double along = 0;
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
        const PointF a = axis[i];
        const PointF b = axis[i + 1];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double step = std::hypot(dx, dy);
        const double t =
            step > 0 ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / (step * step), 0.0, 1.0)
                     : 0.0;
        const PointF at{a.x + t * dx, a.y + t * dy};
        const double distance = std::hypot(point.x - at.x, point.y - at.y);
        if (distance < best.distance)
            best = {i, at, along + t * step, distance};
        along += step;
    }
    return best;
}

Proposal withCentromereNear(const Proposal& proposal, PointF point)
{
    const AxisProjection on = projectOntoAxis(proposal.axis, point);
    Proposal changed = proposal;
    changed.centromere = on.at;
    changed.centromereAt = on.along;
    return changed;
}

Proposal withTipAt(const Proposal& proposal, bool firstTip, PointF point)
{
    std::vector<PointF> axis = proposal.axis;
    if (!firstTip)
        std::reverse(axis.begin(), axis.end());
    const AxisProjection on = projectOntoAxis(axis, point);
    std::vector<PointF> changed;
    if (on.along <= 0) {
        changed.push_back(point);
        changed.insert(changed.end(), axis.begin(), axis.end());
    } else {
        changed.push_back(on.at);
        changed.insert(changed.end(), axis.begin() + static_cast<std::ptrdiff_t>(on.segment) + 1, axis.end());
    }
    if (!firstTip)
        std::reverse(changed.begin(), changed.end());
    return withAxis(proposal, std::move(changed));
}

std::optional<std::pair<Proposal, Proposal>> splitAt(const Proposal& proposal, PointF point, double shortest)
{
    const AxisProjection on = projectOntoAxis(proposal.axis, point);
    const double total = lengthOf(proposal.axis);
    if (on.along < shortest || total - on.along < shortest)
        return std::nullopt;
    const auto cut = proposal.axis.begin() + static_cast<std::ptrdiff_t>(on.segment) + 1;
    std::vector<PointF> before(proposal.axis.begin(), cut);
    if (before.back() != on.at)
        before.push_back(on.at);
    std::vector<PointF> after{on.at};
    after.insert(after.end(), *cut == on.at ? cut + 1 : cut, proposal.axis.end());

    const auto part = [&](std::vector<PointF> axis, bool holdsCentromere, double centromereAt) {
        Proposal p = proposal;
        p.axis = std::move(axis);
        p.length = lengthOf(p.axis);
        if (!holdsCentromere) {
            p.centromere.reset();
            centromereAt = 0;
        }
        p.centromereAt = centromereAt;
        return p;
    };
    const bool centromereBefore = proposal.centromere && proposal.centromereAt <= on.along;
    const bool centromereAfter = proposal.centromere && !centromereBefore;
    return std::pair{part(std::move(before), centromereBefore, proposal.centromereAt),
                     part(std::move(after), centromereAfter, proposal.centromereAt - on.along)};
}

} // namespace kg
