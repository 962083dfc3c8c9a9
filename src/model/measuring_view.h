#pragma once

#include "platform/surface.h"

namespace kg {

// What the measuring commands need from the image view that shows the set.
class MeasuringView {
public:
    virtual ~MeasuringView() = default;

    // View pixels per image pixel.
    virtual float zoomFactor() const = 0;

    // Redraw the image and replay the mark journal and the text annotations.
    virtual void repaint() = 0;

    // Scroll when a click lands near the edge of the visible area.
    virtual void autoScroll(PointF click) = 0;

    // Pop up the menu mnuMouse at the pointer; returns once the user chose or dismissed.
    virtual void popupMouseMenu() = 0;
};

} // namespace kg
