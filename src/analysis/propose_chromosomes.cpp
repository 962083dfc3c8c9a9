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
#include <opencv2/core/utility.hpp>
#include <tuple>

namespace kg {

namespace {

// A seed picks the object under it, or one within a few pixels of a click beside it.
constexpr int seedReach = 3;

bool holdsSeed(const ObjectMask& object, PointF seed)
{
    const int x = static_cast<int>(std::lround(seed.x)) - object.left;
    const int y = static_cast<int>(std::lround(seed.y)) - object.top;
    for (int dy = -seedReach; dy <= seedReach; ++dy) {
        for (int dx = -seedReach; dx <= seedReach; ++dx) {
            if (object.inside.contains(x + dx, y + dy) && object.inside.at(x + dx, y + dy) != 0)
                return true;
        }
    }
    return false;
}

bool wanted(const ObjectMask& object, const std::vector<PointF>& seeds)
{
    return seeds.empty() || std::ranges::any_of(seeds, [&](PointF seed) { return holdsSeed(object, seed); });
}

bool alreadyTraced(const Proposal& proposal, const std::vector<std::vector<PointF>>& traced)
{
    return std::ranges::any_of(traced, [&](const std::vector<PointF>& axis) {
        return !axis.empty() && axisDistance(resampled(axis, 2.0), proposal.axis) < proposal.width / 2;
    });
}

} // namespace

struct ChromosomeFinder::Prepared {
    Polarity polarity = Polarity::Automatic;
    BytePlane flattened;
    ThresholdLevels levels;
    std::vector<ObjectMask> objects;
    double scale = 0;
    AxisParameters axis;
};

ChromosomeFinder::ChromosomeFinder(const QImage& image, Polarity polarity)
    : m_prepared(std::make_unique<Prepared>())
{
    // Objects are cut out small; handing each of their filters to a pool of threads costs
    // more than it saves. OpenCV serves nothing but this layer.
    static const bool serial = (cv::setNumThreads(1), true);
    (void)serial;
    Prepared& prepared = *m_prepared;
    prepared.flattened = greyPlane(image);
    prepared.polarity = polarity == Polarity::Automatic ? polarityOf(prepared.flattened) : polarity;
    makeChromosomesBright(prepared.flattened, prepared.polarity);
    flattenBackground(prepared.flattened);
    prepared.levels = thresholdLevels(prepared.flattened);
    std::vector<ImageObject> objects;
    {
        BytePlane visited(prepared.flattened.width, prepared.flattened.height);
        objects = foregroundObjects(prepared.flattened, prepared.levels, visited);
    }
    for (ImageObject& object : objects) {
        prepared.objects.push_back(solidMask(object, prepared.flattened.width));
        object.pixels = {};
    }
    prepared.scale = typicalWidth(prepared.objects);
    const int contrast = prepared.levels.foreground - prepared.levels.background;
    prepared.axis.tips.noise = contrast > 0 ? prepared.levels.noise / contrast : 0;
}

ChromosomeFinder::~ChromosomeFinder() = default;
ChromosomeFinder::ChromosomeFinder(ChromosomeFinder&&) noexcept = default;
ChromosomeFinder& ChromosomeFinder::operator=(ChromosomeFinder&&) noexcept = default;

Polarity ChromosomeFinder::polarity() const
{
    return m_prepared->polarity;
}

ProposalResult ChromosomeFinder::propose(const ProposalRequest& request) const
{
    const Prepared& prepared = *m_prepared;
    ProposalResult result;
    std::vector<const ObjectMask*> chosen;
    for (const ObjectMask& object : prepared.objects) {
        if (wanted(object, request.seeds))
            chosen.push_back(&object);
    }
    const auto total = static_cast<int>(chosen.size());
    for (int done = 0; done < total; ++done) {
        if (request.progress && !request.progress(done, total)) {
            result.cancelled = true;
            break;
        }
        const ObjectMask& object = *chosen[static_cast<std::size_t>(done)];
        if (!looksLikeChromosome(object, prepared.scale))
            continue;
        for (Proposal& proposal : proposalsFor(object, prepared.flattened, prepared.levels.background,
                                               prepared.scale, prepared.axis)) {
            if (!alreadyTraced(proposal, request.tracedAxes))
                result.proposals.push_back(std::move(proposal));
        }
    }
    std::ranges::sort(result.proposals, [](const Proposal& a, const Proposal& b) {
        return std::tie(a.axis.front().y, a.axis.front().x) < std::tie(b.axis.front().y, b.axis.front().x);
    });
    return result;
}

ProposalResult proposeChromosomes(const QImage& image, const ProposalRequest& request, Polarity polarity)
{
    if (image.isNull())
        return {};
    return ChromosomeFinder(image, polarity).propose(request);
}

} // namespace kg
