#include "view/zoom.h"

#include <cmath>

namespace kg {

float zoomFactorOf(int level)
{
    // Level 0 never occurs; reading it as 1:1 keeps a stray value from dividing by zero.
    if (level == 0)
        return 1.0f;
    return level >= 1 ? static_cast<float>(level) : 1.0f / static_cast<float>(-level);
}

int zoomedIn(int level)
{
    if (level >= highestZoomLevel)
        return level;
    // -1 and 1 are the same 1:1, so the ladder steps over the second of them.
    return level + 1 == 0 ? 2 : level + 1;
}

int zoomedOut(int level)
{
    if (level <= -highestZoomLevel)
        return level;
    return level - 1 == 0 ? -2 : level - 1;
}

std::string zoomCaption(int level, const std::string& current)
{
    if (level == 0)
        return current;
    const char last = std::to_string(level).back();
    return level < 0 ? std::string("(1:") + last + ")" : std::string("(") + last + ":1)";
}

ZoomScale scaleOf(float zoomFactor)
{
    if (zoomFactor >= 1)
        return {static_cast<int>(std::lround(zoomFactor)), 1};
    return {1, static_cast<int>(std::lround(1.0 / zoomFactor))};
}

std::int64_t zoomedExtent(int length, float zoomFactor)
{
    const ZoomScale scale = scaleOf(zoomFactor);
    return (static_cast<std::int64_t>(length) * scale.up + scale.down - 1) / scale.down;
}

} // namespace kg
