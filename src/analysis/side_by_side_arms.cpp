#include "analysis/side_by_side_arms.h"

#include "analysis/width_profile.h"

#include <algorithm>
#include <cmath>

namespace kg {

namespace {

// In widths: near the centre the other branches widen each one; a branch's own width is taken
// from there over the next width, where two arms crossing at a shallow angle still lie side by side.
constexpr double nearCentre = 1.0;
constexpr double widthTakenOver = 1.0;
// In widths: how far across a section is followed.
constexpr double widestSection = 2.5;
// The share of an arm's way that may run off the object: its cap where the sections narrow.
constexpr double mostlyOutside = 0.3;
// In widths: how far out from the centre the side a branch leaves on is told.
constexpr double aheadOfCentre = 1.5;

// Where the object's outline lies across a branch at one place, in pixels along its normal.
struct Section : SectionEdges {
    PointF normal;
};

// A branch's axis from the junction's centre out, a pixel apart, and the object's sections across it.
struct Branch {
    Polyline axis;
    std::vector<Section> sections;
};

Branch branchAlong(const std::vector<PointF>& way, const ObjectMask& object, double width)
{
    Branch branch;
    branch.axis = resampled(smoothed(resampled(way, 1.0), std::max(1.0, 0.3 * width)), 1.0);
    const double chord = std::max(1.0, width / 4);
    for (std::size_t i = 0; i < branch.axis.size(); ++i) {
        Section section;
        if (const std::optional<PointF> normal = normalAlong(branch.axis, static_cast<double>(i), chord)) {
            section.normal = *normal;
            section.after = insideFor(object, branch.axis[i], *normal, widestSection * width);
            section.before =
                -insideFor(object, branch.axis[i], {-normal->x, -normal->y}, widestSection * width);
        }
        branch.sections.push_back(section);
    }
    return branch;
}

// The branch's median width just beyond the centre's reach; 0 for one too short to tell.
double widthBeyondCentre(const Branch& branch, double width)
{
    std::vector<double> widths;
    const auto from = static_cast<std::size_t>(std::ceil(nearCentre * width));
    const auto to = std::min(branch.sections.size(),
                             static_cast<std::size_t>(std::ceil((nearCentre + widthTakenOver) * width)));
    for (std::size_t i = from; i < to; ++i)
        widths.push_back(branch.sections[i].after - branch.sections[i].before);
    if (widths.size() < 3)
        return 0;
    std::ranges::nth_element(widths, widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2));
    return widths[widths.size() / 2];
}

// The axes of two arms of `armWidth` side by side in `branch`: each half the spare width off the
// middle of its sections. They part from the centre, where the two chromosomes cross, and run apart
// as far as the sections widen, but no further than two arms touching; where the caps round off
// towards the tips they keep their distance.
std::pair<Polyline, Polyline> sideBySide(const Branch& branch, double armWidth, double width)
{
    const std::size_t reach =
        std::min(static_cast<std::size_t>(std::ceil(nearCentre * width)), branch.axis.size() - 1);
    std::vector<double> middle(branch.axis.size(), 0);
    std::vector<double> apart(branch.axis.size(), 0);
    double widest = 0;
    for (std::size_t i = reach; i < branch.axis.size(); ++i) {
        const Section& section = branch.sections[i];
        if (section.after - section.before - armWidth > 2 * widest && widest < armWidth / 2) {
            widest = std::min(armWidth / 2, (section.after - section.before - armWidth) / 2);
            middle[i] = (section.after + section.before) / 2;
        } else {
            middle[i] = i > 0 ? middle[i - 1] : 0;
        }
        apart[i] = widest;
    }
    for (std::size_t i = 0; i < reach; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(reach);
        apart[i] = apart[reach] * share;
        middle[i] = middle[reach] * share;
    }
    Polyline plus;
    Polyline minus;
    for (std::size_t i = 0; i < branch.axis.size(); ++i) {
        const PointF at = branch.axis[i];
        const PointF normal = branch.sections[i].normal;
        plus.push_back({at.x + normal.x * (middle[i] + apart[i]), at.y + normal.y * (middle[i] + apart[i])});
        minus.push_back({at.x + normal.x * (middle[i] - apart[i]), at.y + normal.y * (middle[i] - apart[i])});
    }
    return {plus, minus};
}

} // namespace

std::optional<JunctionPaths> sideBySideCrossing(const JunctionPaths& junction, const ObjectMask& object,
                                                double width, double doubled,
                                                const ArmPairingParameters& pairing)
{
    if (junction.ways.size() != 3)
        return std::nullopt;
    std::vector<Branch> branches;
    std::vector<double> widths;
    for (const std::vector<PointF>& way : junction.ways) {
        branches.push_back(branchAlong(way, object, width));
        widths.push_back(widthBeyondCentre(branches.back(), width));
    }
    const auto wide = static_cast<std::size_t>(std::ranges::max_element(widths) - widths.begin());
    double armWidth = 0;
    for (std::size_t k = 0; k < widths.size(); ++k) {
        if (k != wide)
            armWidth = std::max(armWidth, widths[k]);
    }
    if (armWidth <= 0 || widths[wide] < doubled * armWidth)
        return std::nullopt;
    // Two chromosomes crossing each go on to the side of the branch the other comes from: each of
    // the other two branches is paired with the arm on the side away from it, and they must come
    // from either side.
    const Branch& both = branches[wide];
    const PointF centre = both.axis.front();
    const PointF ahead = pointAlong(both.axis, std::min(arcLength(both.axis), aheadOfCentre * width));
    const auto sideOf = [&](const Branch& branch) {
        const PointF to = pointAlong(branch.axis, std::min(arcLength(branch.axis), aheadOfCentre * width));
        return (ahead.x - centre.x) * (to.y - centre.y) - (ahead.y - centre.y) * (to.x - centre.x) > 0;
    };
    std::vector<std::size_t> others;
    for (std::size_t k = 0; k < branches.size(); ++k) {
        if (k != wide)
            others.push_back(k);
    }
    if (sideOf(branches[others[0]]) == sideOf(branches[others[1]]))
        return std::nullopt;
    const std::vector<PointF>& way = junction.ways[wide];
    const double parted =
        arcLength(Polyline(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(junction.forks[wide] + 1)));
    const auto fork = static_cast<std::ptrdiff_t>(
        std::min(static_cast<std::size_t>(std::lround(parted)), both.axis.size() - 1));
    const auto [plus, minus] = sideBySide(both, armWidth, width);
    // Where the branch is that wide only near the centre, an arm kept apart beyond runs off the
    // object for much of its way: those are not two arms side by side.
    const auto mostlyInside = [&](const Polyline& arm) {
        const auto out = std::ranges::count_if(arm, [&](PointF at) { return !insideAt(object, at); });
        return static_cast<double>(out) <= mostlyOutside * static_cast<double>(arm.size());
    };
    if (plus.size() < static_cast<std::size_t>(fork) + 2 || !mostlyInside(plus) || !mostlyInside(minus))
        return std::nullopt;
    JunctionPaths crossing = junction;
    crossing.stem.reset();
    crossing.through.clear();
    crossing.sideBySide = arcLength(both.axis) + width / 2;
    for (const std::size_t k : others) {
        // sideOf holds for a branch on the side the normals point to.
        const Polyline& arm = sideOf(branches[k]) ? minus : plus;
        const std::vector<PointF>& own = junction.ways[k];
        crossing.through.push_back(
            throughJunction(Polyline(own.begin() + static_cast<std::ptrdiff_t>(junction.forks[k]), own.end()),
                            Polyline(arm.begin() + fork, arm.end()), width, pairing));
    }
    return crossing;
}

} // namespace kg
