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

// How much a path turns in all, its direction taken over stretches of `stretch` pixels.
double turning(const std::vector<PointF>& points, double stretch)
{
    const auto step = std::max<std::size_t>(1, static_cast<std::size_t>(stretch));
    double total = 0;
    double previous = 0;
    bool first = true;
    for (std::size_t i = 0; i + step < points.size(); i += step) {
        const double heading = std::atan2(points[i + step].y - points[i].y, points[i + step].x - points[i].x);
        if (!first)
            total += std::abs(std::remainder(heading - previous, 2 * std::numbers::pi));
        previous = heading;
        first = false;
    }
    return total;
}

} // namespace

std::vector<std::vector<PointF>> crossingPaths(const BytePlane& skeleton, int left, int top,
                                               double shortestBranch, double straightness)
{
    // The longest path's two ends, and the far ends of the branches that leave it for long.
    const auto first = std::ranges::find_if(skeleton.values, [](std::uint8_t v) { return v != 0; });
    if (first == skeleton.values.end())
        return {};
    double length = 0;
    const std::vector<std::size_t> onPath =
        longestWay(skeleton, static_cast<std::size_t>(first - skeleton.values.begin()), length);
    std::vector<std::size_t> ends{onPath.front(), onPath.back()};
    const Walk fromPath = walk(skeleton, onPath);
    for (int y = 0; y < skeleton.height; ++y) {
        for (int x = 0; x < skeleton.width; ++x) {
            const std::size_t at = skeleton.index(x, y);
            const double distance = fromPath.distance[at];
            if (distance == unreached || distance < shortestBranch)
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
    if (ends.size() != 3 && ends.size() != 4)
        return {};
    // The ways to pair the ends (the last of three left over); the straightest wins.
    constexpr int pairings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {1, 2, 0, 3}};
    std::vector<std::vector<PointF>> best;
    double bestTurning = std::numeric_limits<double>::infinity();
    double secondTurning = bestTurning;
    std::size_t leftOver = 0;
    for (const auto& pairing : pairings) {
        std::vector<std::vector<PointF>> paths;
        double total = 0;
        for (int k = 0; k < static_cast<int>(ends.size()) - 1; k += 2) {
            const auto a = static_cast<std::size_t>(pairing[k]);
            const auto b = static_cast<std::size_t>(pairing[k + 1]);
            const Walk fromA = walk(skeleton, {ends[a]});
            if (fromA.distance[ends[b]] == unreached)
                return {};
            paths.push_back(pathBetween(skeleton, fromA, ends[b], left, top));
            total += turning(paths.back(), straightness);
        }
        if (total < bestTurning) {
            secondTurning = bestTurning;
            bestTurning = total;
            best = std::move(paths);
            leftOver = static_cast<std::size_t>(pairing[2]);
        } else {
            secondTurning = std::min(secondTurning, total);
        }
    }
    // Two pairings nearly as straight: which chromosome goes on where is anyone's guess.
    if (bestTurning > clearlyStraighter * secondTurning)
        return {};
    if (ends.size() == 3) {
        // The third chromosome's tip lies against the side of the first: its path runs from where
        // it meets the first's to its free end.
        const Walk fromFree = walk(skeleton, {ends[leftOver]});
        std::size_t meeting = 0;
        float nearest = unreached;
        for (const PointF point : best.front()) {
            const std::size_t at =
                skeleton.index(static_cast<int>(point.x) - left, static_cast<int>(point.y) - top);
            if (fromFree.distance[at] < nearest) {
                nearest = fromFree.distance[at];
                meeting = at;
            }
        }
        best.push_back(pathBetween(skeleton, fromFree, meeting, left, top));
    }
    return best;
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
