#include "analysis/skeleton_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace kg {

namespace {

constexpr float unreached = std::numeric_limits<float>::infinity();

// An X's pairing must turn this much less than the next best to be trusted.
constexpr double clearlyStraighter = 0.85;

// Kept small: an object's crop can hold a million pixels, and a few walks are alive at once.
struct Walk {
    std::vector<float> distance;
    std::vector<std::uint32_t> from;
    std::size_t farthest = 0;
};

// Shortest ways along the skeleton from every source, 8-connected, diagonal steps √2.
Walk walk(const BytePlane& skeleton, const std::vector<std::size_t>& sources)
{
    Walk result;
    result.distance.assign(skeleton.values.size(), unreached);
    result.from.assign(skeleton.values.size(), 0);
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (const std::size_t source : sources) {
        result.distance[source] = 0;
        result.from[source] = static_cast<std::uint32_t>(source);
        queue.push({0, source});
    }
    float farthest = -1;
    while (!queue.empty()) {
        const auto [distance, at] = queue.top();
        queue.pop();
        if (distance > result.distance[at])
            continue;
        if (distance > farthest || (distance == farthest && at < result.farthest)) {
            farthest = distance;
            result.farthest = at;
        }
        const int x = static_cast<int>(at % static_cast<std::size_t>(skeleton.width));
        const int y = static_cast<int>(at / static_cast<std::size_t>(skeleton.width));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || !skeleton.contains(x + dx, y + dy) ||
                    skeleton.at(x + dx, y + dy) == 0)
                    continue;
                const std::size_t next = skeleton.index(x + dx, y + dy);
                const float through = distance + (dx != 0 && dy != 0 ? std::numbers::sqrt2_v<float> : 1.0f);
                if (through < result.distance[next]) {
                    result.distance[next] = through;
                    result.from[next] = static_cast<std::uint32_t>(at);
                    queue.push({through, next});
                }
            }
        }
    }
    return result;
}

// The pixels of the longest way through the skeleton (from the end farthest from `start` to
// the end farthest from that), and its length.
std::vector<std::size_t> longestWay(const BytePlane& skeleton, std::size_t start, double& length)
{
    const std::size_t end = walk(skeleton, {start}).farthest;
    const Walk fromEnd = walk(skeleton, {end});
    length = fromEnd.distance[fromEnd.farthest];
    std::vector<std::size_t> way;
    for (std::size_t at = fromEnd.farthest;; at = fromEnd.from[at]) {
        way.push_back(at);
        if (fromEnd.from[at] == at)
            break;
    }
    return way;
}

std::vector<PointF> pathBetween(const BytePlane& skeleton, const Walk& from, std::size_t to, int left,
                                int top)
{
    std::vector<PointF> points;
    for (std::size_t at = to;; at = from.from[at]) {
        points.push_back(
            {static_cast<double>(static_cast<int>(at % static_cast<std::size_t>(skeleton.width)) + left),
             static_cast<double>(static_cast<int>(at / static_cast<std::size_t>(skeleton.width)) + top)});
        if (from.from[at] == at)
            break;
    }
    return points;
}

// The far ends of the longest path and of the branches that leave it for at least `shortest` pixels.
std::vector<std::size_t> branchEnds(const BytePlane& skeleton, const std::vector<std::size_t>& onPath,
                                    const Walk& fromPath, double shortest)
{
    std::vector<std::size_t> ends{onPath.front(), onPath.back()};
    for (int y = 0; y < skeleton.height; ++y) {
        for (int x = 0; x < skeleton.width; ++x) {
            const std::size_t at = skeleton.index(x, y);
            const double distance = fromPath.distance[at];
            if (distance == unreached || distance < shortest)
                continue;
            bool farthest = true;
            for (int dy = -1; dy <= 1 && farthest; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx != 0 || dy != 0) && skeleton.contains(x + dx, y + dy) &&
                        fromPath.distance[skeleton.index(x + dx, y + dy)] != unreached &&
                        fromPath.distance[skeleton.index(x + dx, y + dy)] >= distance)
                        farthest = false;
                }
            }
            if (farthest)
                ends.push_back(at);
        }
    }
    return ends;
}

// The chromosomes through the junction of the branches to `ends`, paired.
JunctionPaths pathsToEnds(const BytePlane& skeleton, int left, int top, double width,
                          const std::vector<std::size_t>& ends, const ArmPairingParameters& pairing)
{
    JunctionPaths paths;
    paths.arms = static_cast<int>(ends.size());
    if (ends.size() != 3 && ends.size() != 4)
        return paths;
    // The junction's centre: nearest to all ends at once. An X's skeleton often forks twice, with
    // a short bridge between; the centre lies on it.
    // One walk at a time: a crop can hold a million pixels.
    std::vector<float> sums(skeleton.values.size(), 0);
    for (const std::size_t end : ends) {
        const Walk fromEnd = walk(skeleton, {end});
        for (std::size_t at = 0; at < sums.size(); ++at)
            sums[at] += fromEnd.distance[at];
    }
    const auto centre = static_cast<std::size_t>(std::ranges::min_element(sums) - sums.begin());
    if (sums[centre] == unreached)
        return {};
    sums = {};
    // Each arm from where it parts from every other arm out to its end.
    const Walk fromCentre = walk(skeleton, {centre});
    std::vector<std::vector<PointF>> ways;
    std::vector<std::uint8_t> shared(skeleton.values.size(), 0);
    std::vector<std::vector<std::size_t>> pixels;
    for (const std::size_t end : ends) {
        pixels.emplace_back();
        for (std::size_t at = end;; at = fromCentre.from[at]) {
            pixels.back().push_back(at);
            shared[at] = static_cast<std::uint8_t>(std::min(2, shared[at] + 1));
            if (fromCentre.from[at] == at)
                break;
        }
        std::ranges::reverse(pixels.back());
        ways.push_back(pathBetween(skeleton, fromCentre, end, left, top));
        std::ranges::reverse(ways.back());
    }
    paths.centre = ways.front().front();
    std::vector<std::vector<PointF>> arms;
    for (std::size_t k = 0; k < ways.size(); ++k) {
        std::size_t fork = 0;
        for (std::size_t i = 0; i < pixels[k].size(); ++i) {
            if (shared[pixels[k][i]] > 1)
                fork = i;
        }
        arms.emplace_back(ways[k].begin() + static_cast<std::ptrdiff_t>(fork), ways[k].end());
        paths.forks.push_back(fork);
    }
    paths.ways = ways;
    const std::optional<ArmPairs> pairs = pairArms(arms, width, pairing);
    if (!pairs)
        return paths;
    for (const auto& [a, b] : pairs->pairs)
        paths.through.push_back(throughJunction(arms[a], arms[b], width, pairing));
    if (pairs->leftOver) {
        // The tip against the other's side: from the junction's centre out to its free end.
        paths.stem = ways[*pairs->leftOver];
    }
    return paths;
}

} // namespace

JunctionPaths crossingPaths(const BytePlane& skeleton, int left, int top, double width, double shortestBranch,
                            double shortestFourthBranch, const ArmPairingParameters& pairing)
{
    const auto first = std::ranges::find_if(skeleton.values, [](std::uint8_t v) { return v != 0; });
    if (first == skeleton.values.end())
        return {};
    double length = 0;
    const std::vector<std::size_t> onPath =
        longestWay(skeleton, static_cast<std::size_t>(first - skeleton.values.begin()), length);
    const Walk fromPath = walk(skeleton, onPath);
    const std::vector<std::size_t> ends = branchEnds(skeleton, onPath, fromPath, shortestBranch);
    // Where one chromosome crosses another at a shallow angle, the skeletons of two of their arms
    // run as one beyond the overlap and part only near the tips: the fourth arm leaves the longest
    // path as a short branch. It is one when it makes an X whose arms pair.
    if (ends.size() == 3) {
        const std::vector<std::size_t> more = branchEnds(skeleton, onPath, fromPath, shortestFourthBranch);
        if (more.size() == 4) {
            JunctionPaths crossing = pathsToEnds(skeleton, left, top, width, more, pairing);
            if (crossing.through.size() == 2)
                return crossing;
        }
    }
    return pathsToEnds(skeleton, left, top, width, ends, pairing);
}

std::optional<JunctionPaths> crossingSharingArm(const JunctionPaths& junction, double width,
                                                const ArmPairingParameters& pairing)
{
    if (junction.ways.size() != 3)
        return std::nullopt;
    std::vector<Polyline> arms;
    for (std::size_t k = 0; k < junction.ways.size(); ++k)
        arms.emplace_back(junction.ways[k].begin() + static_cast<std::ptrdiff_t>(junction.forks[k]),
                          junction.ways[k].end());
    const std::optional<ArmPairs> pairs = pairsSharingArm(arms, width, pairing);
    if (!pairs)
        return std::nullopt;
    JunctionPaths crossing = junction;
    crossing.stem.reset();
    crossing.through.clear();
    for (const auto& [own, shared] : pairs->pairs)
        crossing.through.push_back(throughJunction(arms[own], arms[shared], width, pairing));
    // Along the shared branch the two lie side by side: no neck or corner is looked for there.
    crossing.sideBySide = arcLength(junction.ways[pairs->pairs.front().second]) + width / 2;
    return crossing;
}

SkeletonPath longestSkeletonPath(const BytePlane& skeleton, int left, int top)
{
    SkeletonPath path;
    const auto first = std::ranges::find_if(skeleton.values, [](std::uint8_t v) { return v != 0; });
    if (first == skeleton.values.end())
        return path;
    const std::vector<std::size_t> onPath =
        longestWay(skeleton, static_cast<std::size_t>(first - skeleton.values.begin()), path.length);
    for (const std::size_t at : onPath)
        path.points.push_back(
            {static_cast<double>(static_cast<int>(at % static_cast<std::size_t>(skeleton.width)) + left),
             static_cast<double>(static_cast<int>(at / static_cast<std::size_t>(skeleton.width)) + top)});

    const Walk fromPath = walk(skeleton, onPath);
    for (const double distance : fromPath.distance) {
        if (distance != unreached)
            path.longestSpur = std::max(path.longestSpur, distance);
    }
    return path;
}

} // namespace kg
