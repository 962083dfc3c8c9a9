#include "analysis/skeleton_path.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <queue>

namespace kg {

namespace {

constexpr double unreached = std::numeric_limits<double>::infinity();

struct Walk {
    std::vector<double> distance;
    std::vector<std::size_t> from;
    std::size_t farthest = 0;
};

// Shortest ways along the skeleton from every source, 8-connected, diagonal steps √2.
Walk walk(const BytePlane& skeleton, const std::vector<std::size_t>& sources)
{
    Walk result;
    result.distance.assign(skeleton.values.size(), unreached);
    result.from.assign(skeleton.values.size(), 0);
    using Entry = std::pair<double, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (const std::size_t source : sources) {
        result.distance[source] = 0;
        result.from[source] = source;
        queue.push({0, source});
    }
    double farthest = -1;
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
                const double through = distance + (dx != 0 && dy != 0 ? std::numbers::sqrt2 : 1.0);
                if (through < result.distance[next]) {
                    result.distance[next] = through;
                    result.from[next] = at;
                    queue.push({through, next});
                }
            }
        }
    }
    return result;
}

} // namespace

SkeletonPath longestSkeletonPath(const BytePlane& skeleton, int left, int top)
{
    SkeletonPath path;
    const auto first = std::ranges::find_if(skeleton.values, [](std::uint8_t v) { return v != 0; });
    if (first == skeleton.values.end())
        return path;
    const Walk fromAny = walk(skeleton, {static_cast<std::size_t>(first - skeleton.values.begin())});
    const Walk fromEnd = walk(skeleton, {fromAny.farthest});
    path.length = fromEnd.distance[fromEnd.farthest];

    std::vector<std::size_t> onPath;
    for (std::size_t at = fromEnd.farthest;; at = fromEnd.from[at]) {
        onPath.push_back(at);
        if (fromEnd.from[at] == at)
            break;
    }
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
