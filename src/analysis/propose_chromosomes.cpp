#include "analysis/background_flattening.h"
#include "analysis/chromosome_filter.h"
#include "analysis/foreground_objects.h"
#include "analysis/grey_plane.h"
#include "analysis/object_proposal.h"
#include "analysis/polarity.h"
#include "analysis/polyline.h"
#include "analysis/proposal.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kg {

namespace {

// A seed picks the object under it, or one within a few pixels of a click beside it.
constexpr int seedReach = 3;

bool holdsSeed(const ImageObject& object, int imageWidth, PointF seed)
{
    const int x = static_cast<int>(std::lround(seed.x));
    const int y = static_cast<int>(std::lround(seed.y));
    if (x < object.left - seedReach || x > object.right + seedReach || y < object.top - seedReach ||
        y > object.bottom + seedReach)
        return false;
    for (int dy = -seedReach; dy <= seedReach; ++dy) {
        for (int dx = -seedReach; dx <= seedReach; ++dx) {
            if (x + dx < 0 || y + dy < 0 || x + dx >= imageWidth)
                continue;
            const auto index = static_cast<std::uint32_t>((y + dy) * imageWidth + x + dx);
            if (std::ranges::binary_search(object.pixels, index))
                return true;
        }
    }
    return false;
}

bool wanted(const ImageObject& object, int imageWidth, const std::vector<PointF>& seeds)
{
    return seeds.empty() ||
           std::ranges::any_of(seeds, [&](PointF seed) { return holdsSeed(object, imageWidth, seed); });
}

bool alreadyTraced(const Proposal& proposal, const std::vector<std::vector<PointF>>& traced)
{
    return std::ranges::any_of(traced, [&](const std::vector<PointF>& axis) {
        return !axis.empty() && axisDistance(resampled(axis, 2.0), proposal.axis) < proposal.width / 2;
    });
}

} // namespace

ProposalResult proposeChromosomes(const QImage& image, const ProposalRequest& request)
{
    ProposalResult result;
    if (image.isNull())
        return result;
    BytePlane plane = greyPlane(image);
    makeChromosomesBright(plane,
                          request.polarity == Polarity::Automatic ? polarityOf(plane) : request.polarity);
    flattenBackground(plane);
    const ThresholdLevels levels = thresholdLevels(plane);

    std::vector<ObjectMask> masks;
    std::vector<bool> chosen;
    {
        BytePlane visited(plane.width, plane.height);
        for (const ImageObject& object : foregroundObjects(plane, levels, visited)) {
            masks.push_back(solidMask(object, plane.width));
            chosen.push_back(wanted(object, plane.width, request.seeds));
        }
    }
    const double scale = typicalWidth(masks);
    const auto total = static_cast<int>(std::ranges::count(chosen, true));
    int done = 0;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        if (!chosen[i])
            continue;
        if (request.progress && !request.progress(done, total)) {
            result.cancelled = true;
            break;
        }
        ++done;
        if (!looksLikeChromosome(masks[i], scale))
            continue;
        std::optional<Proposal> proposal = proposalFor(masks[i], plane, levels.background);
        if (proposal && !alreadyTraced(*proposal, request.tracedAxes))
            result.proposals.push_back(std::move(*proposal));
    }
    std::ranges::sort(result.proposals, [](const Proposal& a, const Proposal& b) {
        return std::tie(a.axis.front().y, a.axis.front().x) < std::tie(b.axis.front().y, b.axis.front().x);
    });
    return result;
}

} // namespace kg
