#pragma once

#include "surface.h"

namespace kg {

// What the measuring commands need from the image view that shows the set.
class ViewHooks {
public:
    virtual ~ViewHooks() = default;

    // View pixels per image pixel.
    virtual float zoomFactor() const = 0;

    // Redraw the image and replay the mark journal and the text annotations.
    virtual void repaint() = 0;

    // Scroll when a click lands near the edge of the visible area.
    virtual void autoScroll(PointF click) = 0;

    // Pop up the menu mnuMouse at the pointer; returns once the user chose or dismissed.
    virtual void popupMouseMenu() = 0;

    // Text placement: whether the Add Text command is waiting for a click, running it
    // at a position, and opening the text entry for a Ctrl+A click.
    virtual bool textPlacementArmed() const = 0;
    virtual void addTextAt(PointF position) = 0;
    virtual void showTextEntryAt(PointF position) = 0;
};

} // namespace kg
