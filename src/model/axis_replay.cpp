#include "model/axis_replay.h"

#include "model/completion.h"
#include "model/tracing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

namespace kg {

namespace {

double distance(PointF a, PointF b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double distanceToChord(PointF p, PointF a, PointF b)
{
    const double length = distance(a, b);
    if (length == 0)
        return distance(p, a);
    return std::abs((b.x - a.x) * (a.y - p.y) - (a.x - p.x) * (b.y - a.y)) / length;
}

struct AxisWithCentromere {
    std::vector<PointF> points;
    std::optional<std::size_t> centromere;
};

// The axis with the centromere's point among its points, so that a click can land on it.
AxisWithCentromere withCentromere(const std::vector<PointF>& axis, std::optional<double> centromereAt)
{
    AxisWithCentromere result{axis, std::nullopt};
    if (!centromereAt || axis.size() < 2)
        return result;
    double along = 0;
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
        const double step = distance(axis[i], axis[i + 1]);
        if (*centromereAt <= along + step || i + 2 == axis.size()) {
            const double t = step > 0 ? std::clamp((*centromereAt - along) / step, 0.0, 1.0) : 0;
            if (t <= 0) {
                result.centromere = i;
            } else if (t >= 1) {
                result.centromere = i + 1;
            } else {
                const PointF at{axis[i].x + t * (axis[i + 1].x - axis[i].x),
                                axis[i].y + t * (axis[i + 1].y - axis[i].y)};
                result.points.insert(result.points.begin() + static_cast<std::ptrdiff_t>(i) + 1, at);
                result.centromere = i + 1;
            }
            return result;
        }
        along += step;
    }
    return result;
}

} // namespace

std::vector<AxisClick> axisClicks(const std::vector<PointF>& axis, std::optional<double> centromereAt,
                                  double tolerance)
{
    if (axis.empty())
        return {};
    const AxisWithCentromere line = withCentromere(axis, centromereAt);
    const std::vector<PointF>& points = line.points;
    std::vector<double> arc(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i)
        arc[i] = arc[i - 1] + distance(points[i - 1], points[i]);

    std::vector<std::size_t> kept{0, points.size() - 1};
    if (line.centromere && *line.centromere != 0 && *line.centromere != points.size() - 1)
        kept.insert(kept.begin() + 1, *line.centromere);
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());

    // Each gap's chord falls short of its stretch of axis; the gap that loses most is split
    // at the point farthest from its chord, until the whole trace is close enough.
    const auto shortfall = [&](std::size_t k) {
        return arc[kept[k + 1]] - arc[kept[k]] - distance(points[kept[k]], points[kept[k + 1]]);
    };
    const double allowed = tolerance * arc.back();
    for (;;) {
        double total = 0;
        std::optional<std::size_t> splittable;
        for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
            total += shortfall(k);
            if (kept[k + 1] - kept[k] >= 2 && (!splittable || shortfall(k) > shortfall(*splittable)))
                splittable = k;
        }
        if (total <= allowed || !splittable)
            break;
        const std::size_t worst = *splittable;
        std::size_t farthest = kept[worst] + 1;
        for (std::size_t i = kept[worst] + 1; i < kept[worst + 1]; ++i) {
            if (distanceToChord(points[i], points[kept[worst]], points[kept[worst + 1]]) >
                distanceToChord(points[farthest], points[kept[worst]], points[kept[worst + 1]]))
                farthest = i;
        }
        kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(worst) + 1, farthest);
    }

    std::vector<AxisClick> clicks;
    for (const std::size_t i : kept)
        clicks.push_back({points[i], line.centromere == i});
    return clicks;
}

void traceAxisClicks(MeasuringContext& ctx, const std::vector<AxisClick>& clicks)
{
    const double zoom = ctx.view.zoomFactor();
    for (const AxisClick& click : clicks) {
        Modifiers modifiers;
        modifiers.shift = click.centromere;
        traceClick(ctx, MouseButton::Left, modifiers, {}, {click.at.x * zoom, click.at.y * zoom});
    }
    finishCommand(ctx);
}

std::vector<TracedChromosome> tracedChromosomes(const MeasuringSet& set)
{
    std::map<int, TracedChromosome> byNumber;
    std::map<int, double> lengthSoFar;
    for (int i = 1; i <= set.markCount(); ++i) {
        const Mark& mark = set.Marks[static_cast<std::size_t>(i)];
        if (mark.Chromosome == 0)
            continue;
        TracedChromosome& chromosome = byNumber[mark.Chromosome];
        chromosome.number = mark.Chromosome;
        const bool onAxis = mark.Code == codes::chromosomeStart || mark.Code == codes::tracedClick ||
                            mark.Code == codes::skippedSegment;
        if (onAxis) {
            if (!chromosome.clicks.empty())
                lengthSoFar[mark.Chromosome] += distance(chromosome.clicks.back(), {mark.X, mark.Y});
            chromosome.clicks.push_back({mark.X, mark.Y});
        } else if (mark.Code == codes::centromere) {
            // Marked at the last click; a replaced centromere's mark became a click.
            chromosome.centromereAt = lengthSoFar[mark.Chromosome];
        }
    }
    std::vector<TracedChromosome> chromosomes;
    for (auto& [number, chromosome] : byNumber)
        if (!chromosome.clicks.empty())
            chromosomes.push_back(std::move(chromosome));
    return chromosomes;
}

std::vector<std::vector<PointF>> tracedAxes(const MeasuringSet& set)
{
    std::vector<std::vector<PointF>> axes;
    for (TracedChromosome& chromosome : tracedChromosomes(set))
        axes.push_back(std::move(chromosome.clicks));
    return axes;
}

} // namespace kg
