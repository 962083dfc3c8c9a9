#pragma once

#include "view/display_levels.h"

namespace kg {

// The brightness and contrast window as the commands see it: it shows the image's
// levels with the range on the screen and hands the user's changes to the display commands.
class DisplayLevelsHost {
public:
    virtual ~DisplayLevelsHost() = default;

    // Whether the window is on the screen: only then does it follow the open project.
    virtual bool isShown() const = 0;
    virtual void showWindow() = 0;

    virtual void showLevels(const ImageLevels& levels, DisplayRange range) = 0;
};

} // namespace kg
