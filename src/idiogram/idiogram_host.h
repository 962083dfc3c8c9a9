#pragma once

#include "idiogram/idiogram_surface.h"

namespace kg {

// The idiogram window as the drawing sees it.
class IdiogramHost {
public:
    virtual ~IdiogramHost() = default;

    // The window's picture; after the window was closed a new one, white, with the pen at (0, 0).
    virtual IdiogramSurface& surface() = 0;
    // Closes the window and drops its picture.
    virtual void discardWindow() = 0;
    virtual void showWindow() = 0;
    // Tells the user that chromosome `chromosome` (marking order) could not be drawn.
    virtual void dataError(int chromosome) = 0;
};

} // namespace kg
