#include "analysis/object_proposal.h"

#include "analysis/edge_spread.h"
#include "analysis/hidden_centromere.h"
#include "analysis/running_mean.h"
#include "analysis/side_by_side_arms.h"
#include "analysis/skeleton_path.h"
#include "analysis/thinning.h"
#include "analysis/width_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

namespace kg {

namespace {

// A stretch of the axis, from `from` to `to` pixels along it; none when `to` < `from`.
struct Span {
    double from = 0;
    double to = -1;
    bool contains(double along) const { return along >= from && along <= to; }
};

// Where the axis passes within `reach` of a junction's centre: there the other chromosome's
// outline widens it and its own medial line bends, which makes false necks and corners.
Span spanNear(const Polyline& axis, const std::optional<PointF>& junction, double reach)
{
    Span span{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    if (!junction)
        return span;
    double along = 0;
    for (std::size_t i = 0; i < axis.size(); ++i) {
        if (i > 0)
            along += std::hypot(axis[i].x - axis[i - 1].x, axis[i].y - axis[i - 1].y);
        if (std::hypot(axis[i].x - junction->x, axis[i].y - junction->y) < reach) {
            span.from = std::min(span.from, along);
            span.to = std::max(span.to, along);
        }
    }
    return span;
}

// How regular the width is away from the tips: 1 for an even chromosome, less for one whose
// outline swells or pinches in more places than its centromere.
double regularity(const WidthProfile& profile, double length, double width)
{
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < profile.along.size(); ++i) {
        if (std::min(profile.along[i], length - profile.along[i]) >= width) {
            sum += std::abs(profile.width[i] - width);
            ++count;
        }
    }
    if (count == 0)
        return 1;
    const double spread = sum / count / width;
    return std::clamp(1.0 - 2.0 * (spread - 0.08), 0.4, 1.0);
}

// How many samples of the profile a neck's sides are looked for on either side.
std::ptrdiff_t samplesAside(const WidthProfile& profile, double width, const AxisParameters& parameters)
{
    const double step = profile.along.size() > 1 ? profile.along[1] - profile.along[0] : 1.0;
    return static_cast<std::ptrdiff_t>(std::ceil(parameters.neckSide * width / step));
}

// How much the width rises from sample `i` to `aside` samples on either side, the lesser of the two,
// where it is the lowest within them; none where it is not.
std::optional<double> riseAround(const WidthProfile& profile, std::ptrdiff_t i, std::ptrdiff_t aside)
{
    const double here = profile.width[static_cast<std::size_t>(i)];
    double rise = std::numeric_limits<double>::infinity();
    for (const std::ptrdiff_t side : {-aside, aside}) {
        rise = std::min(rise, profile.width[static_cast<std::size_t>(i + side)] - here);
        for (std::ptrdiff_t k = 1; k <= aside; ++k) {
            if (profile.width[static_cast<std::size_t>(i + (side < 0 ? -k : k))] < here)
                return std::nullopt;
        }
    }
    return rise;
}

// Where two chromosomes touch tip to tip along the axis: a neck far narrower than any
// centromere, or one whose sides rise as steeply as two rounded caps do, where a centromere's
// constriction narrows and widens gently over a width.
std::optional<double> neckAt(const WidthProfile& profile, double length, double width, const Span& excluded,
                             const AxisParameters& parameters)
{
    std::optional<double> neck;
    double steepest = parameters.neckRise * width;
    double narrowest = parameters.neck * width;
    const auto count = static_cast<std::ptrdiff_t>(profile.along.size());
    const std::ptrdiff_t aside = samplesAside(profile, width, parameters);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double fromTip = std::min(profile.along[at], length - profile.along[at]);
        const double here = profile.width[at];
        if (fromTip < parameters.shortest * width / 2 || here > parameters.neckCandidate * width ||
            excluded.contains(profile.along[at]))
            continue;
        if (here < narrowest) {
            narrowest = here;
            neck = profile.along[at];
            steepest = std::numeric_limits<double>::infinity();
            continue;
        }
        if (i < aside || i + aside >= count)
            continue;
        const std::optional<double> rise = riseAround(profile, i, aside);
        if (rise && *rise > steepest) {
            steepest = *rise;
            neck = profile.along[at];
        }
    }
    return neck;
}

// How much the axis turns over `span` either side of `along`, in radians: positive towards the side
// its normal (see normalAlong) points to.
double signedTurnAround(const Polyline& axis, double along, double span)
{
    const PointF before = pointAlong(axis, along - span);
    const PointF here = pointAlong(axis, along);
    const PointF after = pointAlong(axis, along + span);
    return std::remainder(std::atan2(after.y - here.y, after.x - here.x) -
                              std::atan2(here.y - before.y, here.x - before.x),
                          2 * std::numbers::pi);
}

double turnAround(const Polyline& axis, double along, double span)
{
    return std::abs(signedTurnAround(axis, along, span));
}

// Where two chromosomes touch tip to tip at an angle: a corner, the axis turning there far more
// than along the rest of it, where a bent chromosome turns evenly.
std::optional<double> cornerAt(const Polyline& axis, double length, double width, const Span& excluded,
                               const AxisParameters& parameters)
{
    std::vector<double> turns;
    std::vector<double> places;
    for (double along = parameters.shortest * width / 2; along <= length - parameters.shortest * width / 2;
         along += 1.0) {
        turns.push_back(turnAround(axis, along, width));
        places.push_back(along);
    }
    if (turns.size() < 3)
        return std::nullopt;
    // Both sides long enough to be chromosomes: a shorter one would be dropped, and the other lose it.
    std::optional<std::size_t> sharpest;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        if (!excluded.contains(places[i]) &&
            std::min(places[i], length - places[i]) >= parameters.shortest * width &&
            (!sharpest || turns[i] > turns[*sharpest]))
            sharpest = i;
    }
    if (!sharpest)
        return std::nullopt;
    std::vector<double> sorted = turns;
    std::ranges::nth_element(sorted, sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2));
    if (turns[*sharpest] < parameters.cornerTurn ||
        turns[*sharpest] < parameters.cornerContrast * sorted[sorted.size() / 2])
        return std::nullopt;
    return places[*sharpest];
}

// How much narrower the object is, in widths, on the inside of the axis's turn at `along` than on
// its outside. Where one chromosome's tip lies on another's, the two meet at an angle: on the inside
// their sides meet in a corner that pinches that side in, while the outside runs round over the
// tips. A bent chromosome's centromere pinches both sides alike.
double innerCornerAt(const Polyline& axis, const ObjectSignal& signal, double along, double width,
                     double span)
{
    const std::optional<PointF> normal = normalAlong(axis, along, std::max(1.0, width / 4));
    if (!normal)
        return 0;
    const double turn = signedTurnAround(axis, along, span);
    const SectionEdges edges = sectionEdges(pointAlong(axis, along), *normal, signal, width);
    const double inside = turn > 0 ? edges.after : -edges.before;
    const double outside = turn > 0 ? -edges.before : edges.after;
    return (outside - inside) / width;
}

// Where two chromosomes touch tip to tip, the three signs of it may each fall just short of
// their own rule: the width dips, its sides rise steeply (or the inside of the turn is pinched
// in a corner) and the axis turns, all in one place, where a centromere narrows without turning
// and a bend turns without narrowing. Each is taken as a share of its own rule's threshold; all
// three must be there and together make up for their shortfall. A lone chromosome bent at its
// centromere can show all three a little, so only a whole longer than one chromosome is likely to
// be is split, into sides long enough to be chromosomes.
std::optional<double> jointContactAt(const Polyline& axis, const WidthProfile& profile,
                                     const ObjectSignal& signal, double length, double width,
                                     double medialWidth, const Span& excluded,
                                     const AxisParameters& parameters)
{
    if (length < parameters.jointLength * width)
        return std::nullopt;
    const auto count = static_cast<std::ptrdiff_t>(profile.along.size());
    const std::ptrdiff_t aside = samplesAside(profile, width, parameters);
    std::optional<double> found;
    double strongest = parameters.jointSum;
    for (std::ptrdiff_t i = aside; i + aside < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double here = profile.width[at];
        if (std::min(profile.along[at], length - profile.along[at]) < parameters.shortest * width ||
            excluded.contains(profile.along[at]))
            continue;
        const std::optional<double> rise = riseAround(profile, i, aside);
        if (!rise)
            continue;
        const double dip = (width - here) / ((1 - parameters.neckCandidate) * width);
        const double steep = std::max(*rise / (parameters.neckRise * width),
                                      innerCornerAt(axis, signal, profile.along[at], width, medialWidth) /
                                          parameters.innerCorner);
        const double turn = turnAround(axis, profile.along[at], medialWidth) / parameters.cornerTurn;
        if (std::min({dip, steep, turn}) < parameters.jointLeast || dip + steep + turn <= strongest)
            continue;
        strongest = dip + steep + turn;
        found = profile.along[at];
    }
    return found;
}

// Where two chromosomes touch tip to tip, their rounded tips overlap a little, and stains absorb
// (or shine) through both: the overlap is denser than either chromosome's densest band, which a
// lone chromosome never is. The section's peak, smoothed along the axis over a short stretch so
// that noise makes no such place, is compared with the level most of the object stays below.
// Both sides must be long enough to be chromosomes, on an object longer than most single ones.
std::optional<double> denseOverlapAt(const Polyline& axis, const ObjectSignal& signal, double length,
                                     double width, const Span& excluded, const AxisParameters& parameters)
{
    if (length < parameters.jointLength * width)
        return std::nullopt;
    std::vector<double> places;
    std::vector<double> peaks;
    SectionSamples samples;
    for (double along = 0; along <= length; along += 1.0) {
        const std::optional<PointF> normal = normalAlong(axis, along, std::max(1.0, width / 4));
        if (!normal)
            continue;
        sampleSection(pointAlong(axis, along), *normal, signal, width, samples);
        places.push_back(along);
        peaks.push_back(*std::ranges::max_element(samples.values));
    }
    const std::vector<double> smooth =
        runningMean(peaks, std::max<std::ptrdiff_t>(1, std::lround(parameters.overlapStretch * width)));
    std::vector<double> inner;
    for (std::size_t i = 0; i < smooth.size(); ++i) {
        if (std::min(places[i], length - places[i]) >= width)
            inner.push_back(smooth[i]);
    }
    if (inner.empty())
        return std::nullopt;
    const auto mostly =
        inner.begin() + static_cast<std::ptrdiff_t>(0.9 * static_cast<double>(inner.size() - 1));
    std::ranges::nth_element(inner, mostly);
    if (*mostly <= 0)
        return std::nullopt;
    std::optional<double> found;
    double densest = parameters.overlapDensity * *mostly;
    for (std::size_t i = 0; i < smooth.size(); ++i) {
        if (std::min(places[i], length - places[i]) < parameters.shortest * width ||
            excluded.contains(places[i]) || smooth[i] <= densest)
            continue;
        densest = smooth[i];
        found = places[i];
    }
    return found;
}

// Where two bent chromosomes touch tip to tip at a gentle corner, their tips side by side: the axis
// turns there little more than along them, but one's rounded cap ends against the other's side, so
// the width steps down on one side at least as steeply as a cap ends, where a centromere narrows
// gently over a width. Both sides must be long enough to be chromosomes.
std::optional<double> steppedCornerAt(const Polyline& axis, const WidthProfile& profile, double length,
                                      double width, double medialWidth, const AxisParameters& parameters)
{
    const auto count = static_cast<std::ptrdiff_t>(profile.along.size());
    const double step = count > 1 ? profile.along[1] - profile.along[0] : 1.0;
    const auto aside = static_cast<std::ptrdiff_t>(std::ceil(parameters.stepSide * width / step));
    std::optional<double> found;
    double steepest = parameters.stepDrop * width;
    for (std::ptrdiff_t i = aside; i + aside < count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const double fromTip = std::min(profile.along[at], length - profile.along[at]);
        if (fromTip < parameters.shortest * width)
            continue;
        double drop = 0;
        for (std::ptrdiff_t k = -aside; k <= aside; ++k)
            drop = std::max(drop, profile.width[static_cast<std::size_t>(i + k)] - profile.width[at]);
        if (drop <= steepest || turnAround(axis, profile.along[at], medialWidth) < parameters.stepTurn)
            continue;
        steepest = drop;
        found = profile.along[at];
    }
    return found;
}

// The proposal on an axis that reaches its tips: its width, centromere and confidence.
std::optional<Proposal> measuredProposal(Polyline axis, const ObjectSignal& signal, double width,
                                         const AxisParameters& parameters,
                                         const std::optional<PointF>& junction = std::nullopt)
{
    const double length = arcLength(axis);
    const WidthProfile profile = widthProfile(axis, signal, width);
    const double measuredWidth = typicalWidthOf(profile, length, width);
    if (length < parameters.shortest * measuredWidth)
        return std::nullopt;
    // Where the chromosome crosses another, a constriction may lie hidden in the overlap.
    Span crossed;
    Constriction constriction;
    if (junction) {
        crossed = spanNear(axis, junction, parameters.overlapReach * width);
        constriction = constrictionThroughOverlap(profile, length, axis, signal, measuredWidth, crossed.from,
                                                  crossed.to, parameters.centromere);
    } else {
        constriction = findCentromere(profile, length, measuredWidth, parameters.centromere);
    }
    const bool hidden = constriction.at && crossed.contains(*constriction.at);

    Proposal proposal;
    proposal.length = length;
    proposal.width = measuredWidth;
    double certainty = 0.3;
    if (constriction.at) {
        double at = *constriction.at;
        if (at > length / 2) {
            std::ranges::reverse(axis);
            at = length - at;
        }
        proposal.centromereAt = at;
        proposal.centromere = pointAlong(axis, at);
        // A constriction only the overlap's density shows is less sure than one in the outline.
        certainty =
            hidden
                ? 0.4
                : 0.55 + 0.45 * std::clamp((constriction.depth - parameters.centromere.minimumDepth) / 0.12,
                                           0.0, 1.0);
    } else if (std::tie(axis.back().y, axis.back().x) < std::tie(axis.front().y, axis.front().x)) {
        std::ranges::reverse(axis);
    }
    proposal.axis = std::move(axis);
    proposal.confidence = certainty * regularity(profile, length, measuredWidth);
    return proposal;
}

// Two chromosomes touching tip to tip at `split` along the axis. Near the contact the medial
// line rounds it off, so each is cut back from it and continued along its own course to its
// tip, first to where its signal ends against the other's, then to the far edge of the overlap of
// their caps (see toContactTip). That edge is measured on the signal of both.
std::vector<Polyline> splitAtContact(const Polyline& axis, double split, const ObjectSignal& signal,
                                     double width, const AxisParameters& parameters)
{
    const double length = arcLength(axis);
    const double back = parameters.contactBack * width;
    if (split - back < parameters.tips.trim * width || length - split - back < parameters.tips.trim * width)
        return {part(axis, 0, split), part(axis, split, length)};
    const Polyline first = part(axis, 0, split - back);
    const Polyline second = part(axis, split + back, length);
    const PointF contact = pointAlong(axis, split);
    const double reach = 3 * width;
    // Centring a tip at the contact would pull it over to the other's outline.
    TipParameters tips = parameters.tips;
    tips.centred = false;
    const Polyline firstToTip =
        axisToTips(first, signal.withoutNeighbour(first, second, contact, reach), width, tips);
    Polyline secondToTip =
        axisToTips(second, signal.withoutNeighbour(second, first, contact, reach), width, tips);
    std::ranges::reverse(secondToTip);
    Polyline secondPiece = toContactTip(secondToTip, second.front(), signal, width, parameters.contactOverlap,
                                        parameters.contactTip);
    std::ranges::reverse(secondPiece);
    return {toContactTip(firstToTip, first.back(), signal, width, parameters.contactOverlap,
                         parameters.contactTip),
            secondPiece};
}

// The proposals along one medial path of the object: one, or two where chromosomes touch tip to tip.
// `junction`: the centre of an X's or a T's junction the path crosses; no contact is looked for within
// `junctionReach` pixels of it.
// A corner is looked for over `medialWidth`, the object's width along its medial line: twice its
// largest half-width, taken where the object swells or two chromosomes meet, spans too much of a small one.
std::vector<Proposal> proposalsAlong(const Polyline& path, const ObjectSignal& signal, double width,
                                     double medialWidth, const std::optional<PointF>& junction,
                                     double junctionReach, const AxisParameters& parameters)
{
    const Polyline medial = smoothed(resampled(path, 1.0), std::max(1.0, parameters.smoothing * width));
    // Contacts are looked for, and split pieces made, on tips found along a single line: the contact
    // rules' thresholds were set on those, and with a noisy image's averaged tips a lone chromosome bent
    // sharply near its tip was cut in two. Only a chromosome proposed whole and alone takes the averaged
    // tips: an axis through an X's or a T's junction keeps the single line's, as its arms' rules were set
    // on those and a shared branch's tip came out short.
    AxisParameters singleLine = parameters;
    singleLine.tips.noise = 0;
    const Polyline axis = resampled(axisToTips(medial, signal, width, singleLine.tips), 1.0);
    const double length = arcLength(axis);
    const WidthProfile profile = widthProfile(axis, signal, width);
    const Span crossed = spanNear(axis, junction, junctionReach);
    const double typicalWidth = typicalWidthOf(profile, length, width);
    std::optional<double> split = neckAt(profile, length, typicalWidth, crossed, parameters);
    if (!split)
        split = cornerAt(axis, length, medialWidth, crossed, parameters);
    if (!split)
        split = jointContactAt(axis, profile, signal, length, typicalWidth, medialWidth, crossed, parameters);
    // Through a junction the overlap widens the axis and bends it: no step there means a contact.
    if (!split && !junction)
        split = steppedCornerAt(axis, profile, length, typicalWidth, medialWidth, parameters);
    if (!split)
        split = denseOverlapAt(axis, signal, length, typicalWidth, crossed, parameters);
    std::vector<Polyline> pieces;
    if (split)
        pieces = splitAtContact(axis, *split, signal, width, singleLine);
    else if (junction || parameters.tips.noise <= parameters.tips.quietNoise)
        pieces.push_back(axis); // a quiet image averages nothing
    else
        pieces.push_back(resampled(axisToTips(medial, signal, width, parameters.tips), 1.0));
    std::vector<Proposal> proposals;
    for (Polyline& piece : pieces) {
        if (std::optional<Proposal> proposal =
                measuredProposal(std::move(piece), signal, width, parameters, junction))
            proposals.push_back(std::move(*proposal));
    }
    return proposals;
}

// A T's stem: the chromosome ends where its tip dips into the other's outline, not at the other's axis.
std::optional<Proposal> stemProposal(const Polyline& stem, const Polyline& side, const ObjectSignal& signal,
                                     double width, const AxisParameters& parameters)
{
    const Polyline medial = smoothed(resampled(stem, 1.0), std::max(1.0, parameters.smoothing * width));
    // A piece split off another, its tips found along a single line as the other pieces' are.
    TipParameters singleLine = parameters.tips;
    singleLine.noise = 0;
    Polyline touching = resampled(axisToTips(medial, signal, width, singleLine), 1.0);
    if (distanceTo(side, touching.front()) < distanceTo(side, touching.back()))
        std::ranges::reverse(touching);
    Polyline kept;
    for (const PointF point : touching) {
        if (distanceTo(side, point) < parameters.touchingReach * width)
            break;
        kept.push_back(point);
    }
    if (kept.size() < 2)
        return std::nullopt;
    return measuredProposal(kept, signal, width, parameters);
}

// A T's stem whose chromosome crosses the other near its own tip: the arm beyond is too short to
// leave a branch of the skeleton, but the object reaches on along the stem's course past the other's
// far side, where a tip against the other's side ends at that side. Then the stem runs on straight
// through the junction, out to there. `stem` runs from the junction's centre out.
std::optional<Polyline> stemThroughSide(const Polyline& stem, const Polyline& side, const ObjectMask& object,
                                        double width, const AxisParameters& parameters)
{
    if (stem.size() < 2 || side.size() < 2)
        return std::nullopt;
    const PointF centre = stem.front();
    const PointF back = pointAlong(stem, std::min(parameters.stemCourse * width, arcLength(stem) / 2));
    const double size = std::hypot(centre.x - back.x, centre.y - back.y);
    // The side's course over about a width either way of where it passes the centre.
    const auto nearest = std::ranges::min_element(
        side, {}, [centre](PointF at) { return std::hypot(at.x - centre.x, at.y - centre.y); });
    const auto span = static_cast<std::ptrdiff_t>(width);
    const PointF before = *std::max(side.begin(), nearest - span);
    const PointF after = *std::min(side.end() - 1, nearest + span);
    const double sideSize = std::hypot(after.x - before.x, after.y - before.y);
    if (size <= 0 || sideSize <= 0)
        return std::nullopt;
    const PointF onward{(centre.x - back.x) / size, (centre.y - back.y) / size};
    const double across =
        std::abs(onward.x * (after.y - before.y) - onward.y * (after.x - before.x)) / sideSize;
    // Nearly along the side, the far side lies too far ahead to tell anything.
    if (across < 0.2)
        return std::nullopt;
    // The far side lies half a width off the side's axis, further along a slanting course.
    const double reach = insideFor(object, centre, onward, 4 * width);
    if (reach - width / 2 / across < parameters.stemBeyondSide * width)
        return std::nullopt;
    // Out to half a width short of where the object ends, as a medial line does: the tip is
    // found from there.
    Polyline through(stem.rbegin(), stem.rend());
    for (double t = 1; t <= reach - width / 2; t += 1)
        through.push_back({centre.x + onward.x * t, centre.y + onward.y * t});
    return through;
}

} // namespace

std::vector<Proposal> proposalsFor(const ObjectMask& object, const BytePlane& flattened, int background,
                                   double typicalWidth, const AxisParameters& given)
{
    BytePlane skeleton = object.inside;
    thin(skeleton);
    const SkeletonPath path = longestSkeletonPath(skeleton, object.left, object.top);
    if (path.points.size() < 2)
        return {};
    const ObjectSignal signal(flattened, object, background);
    // The tips are found against how far this object's outline is blurred.
    AxisParameters parameters = given;
    parameters.tips.edgeSpread =
        edgeSpread(smoothed(resampled(path.points, 1.0), given.smoothing * 2 * object.halfWidth), signal,
                   2 * object.halfWidth);
    std::vector<Polyline> axes;
    std::optional<Polyline> stem;
    std::optional<PointF> junction;
    double junctionReach = 0;
    double width = 2 * object.halfWidth;
    // Where chromosomes cross, the object is wider than either: its branches are measured
    // against the width along its medial line, no wider than the spread's, so that a short arm
    // of a small X still counts.
    const double branchWidth = std::min({width, typicalWidth, medialWidth(object, skeleton)});
    if (path.longestSpur > parameters.longestSpur * branchWidth) {
        JunctionPaths paths = crossingPaths(
            skeleton, object.left, object.top, branchWidth, parameters.crossingBranch * branchWidth,
            parameters.crossingFourthBranch * branchWidth, parameters.pairing);
        if (paths.through.size() < 2) {
            if (std::optional<JunctionPaths> crossing =
                    sideBySideCrossing(paths, object, branchWidth, parameters.sideBySide, parameters.pairing))
                paths = std::move(*crossing);
        }
        // Three branches none clearly pairs, two running on alike into the third: two arms side by
        // side in a branch too narrow to split.
        if (paths.through.empty()) {
            if (std::optional<JunctionPaths> sharing =
                    crossingSharingArm(paths, branchWidth, parameters.pairing))
                paths = std::move(*sharing);
        }
        // Four arms beyond pairing are an X whose chromosomes no one could tell apart here.
        if (paths.through.empty() && paths.arms == 4)
            return {};
        if (!paths.through.empty()) {
            junction = paths.centre;
            // Two arms side by side make false necks and corners all along them.
            junctionReach = std::max(parameters.junctionReach * branchWidth, paths.sideBySide);
            width = branchWidth;
            axes = std::move(paths.through);
            stem = std::move(paths.stem);
        }
    }
    // No junction to pair: a spur at a corner or a notch. Along the longest path a corner or neck
    // still splits two chromosomes that touch tip to tip.
    if (axes.empty())
        axes.push_back(path.points);
    if (stem && !axes.empty()) {
        if (std::optional<Polyline> through =
                stemThroughSide(*stem, axes.front(), object, width, parameters)) {
            axes.push_back(std::move(*through));
            stem.reset();
        }
    }
    std::vector<Proposal> proposals;
    for (const Polyline& axis : axes) {
        for (Proposal& proposal :
             proposalsAlong(axis, signal, width, branchWidth, junction, junctionReach, parameters))
            proposals.push_back(std::move(proposal));
    }
    if (stem && !axes.empty()) {
        if (std::optional<Proposal> touching = stemProposal(*stem, axes.front(), signal, width, parameters))
            proposals.push_back(std::move(*touching));
    }
    return proposals;
}

} // namespace kg
