#include "analysis/thinning.h"

#include <vector>

namespace kg {

namespace {

// One sub-iteration: removes the boundary pixels that face south-east (first) or north-west
// (second) and whose removal keeps the line connected and its ends in place.
bool thinStep(BytePlane& plane, bool first, std::vector<std::size_t>& removed)
{
    removed.clear();
    for (int y = 1; y + 1 < plane.height; ++y) {
        for (int x = 1; x + 1 < plane.width; ++x) {
            if (plane.at(x, y) == 0)
                continue;
            // Neighbours clockwise from north.
            const int p[8] = {plane.at(x, y - 1),     plane.at(x + 1, y - 1), plane.at(x + 1, y),
                              plane.at(x + 1, y + 1), plane.at(x, y + 1),     plane.at(x - 1, y + 1),
                              plane.at(x - 1, y),     plane.at(x - 1, y - 1)};
            int count = 0;
            int rises = 0;
            for (int i = 0; i < 8; ++i) {
                count += p[i];
                rises += p[i] == 0 && p[(i + 1) % 8] == 1;
            }
            if (count < 2 || count > 6 || rises != 1)
                continue;
            const bool faces = first ? (p[0] * p[2] * p[4] == 0 && p[2] * p[4] * p[6] == 0)
                                     : (p[0] * p[2] * p[6] == 0 && p[0] * p[4] * p[6] == 0);
            if (faces)
                removed.push_back(plane.index(x, y));
        }
    }
    for (const std::size_t at : removed)
        plane.values[at] = 0;
    return !removed.empty();
}

} // namespace

void thin(BytePlane& plane)
{
    std::vector<std::size_t> removed;
    while (true) {
        const bool changedFirst = thinStep(plane, true, removed);
        const bool changedSecond = thinStep(plane, false, removed);
        if (!changedFirst && !changedSecond)
            break;
    }
}

} // namespace kg
