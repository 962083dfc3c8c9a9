#pragma once

#include "model/measuring_set.h"
#include "platform/color.h"

#include <cstdint>
#include <vector>

namespace kg {

// What the canvas's marks were last drawn from. While all of it is the same, a repaint at
// another zoom keeps the marks drawn and only places them anew.
struct MarkReplay {
    std::uint64_t layer = 0; // the canvas's image layer that was drawn
    std::vector<Mark> marks;
    int chromosomeNumber = 0;
    bool hideOldTracing = false;
    Color euColor = 0;
    Color hetColor = 0;
    // Where the last joined mark was before the replay, which a first line starts from, and after it.
    float lastMarkXBefore = 0;
    float lastMarkYBefore = 0;
    float lastMarkX = 0;
    float lastMarkY = 0;
};

} // namespace kg
