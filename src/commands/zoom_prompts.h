#pragma once

#include <optional>

namespace kg {

// The zoom commands' own dialog.
class ZoomPrompts {
public:
    virtual ~ZoomPrompts() = default;

    // The zoom-factor dialog, preset from the current zoom level; the chosen level
    // (1 to 6 magnifies, -1 to -6 reduces), or nothing when cancelled.
    virtual std::optional<int> zoomFactor(int currentLevel) = 0;
};

} // namespace kg
