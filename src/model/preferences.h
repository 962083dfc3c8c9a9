#pragma once

#include "platform/color.h"

#include <string>

namespace kg {

// The user's preferences that the measuring and view code read. Holds the first-run
// defaults until the user profiles fill it from the settings store.
struct Preferences {
    Color EuColor = colors::cyan;
    Color HetColor = colors::magenta;
    bool RMMenu = true;
    bool AutoScroll = true;
    int CursorStyle = 2; // 2 crosshair, 99 the program's own red pointer
    std::string ImagesDir;
    std::string PointsDir;
    std::string ProjectsDir;
};

} // namespace kg
