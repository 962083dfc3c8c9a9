#pragma once

#include "model/measuring_view.h"
#include "platform/surface.h"

namespace kg {

// The picture for tracing without a window, as the sample generator and kgtool trace: it
// draws nothing, stays at 1:1 and never scrolls, so each click lands on its image pixel.
class UnattendedSurface : public Surface {
public:
    void line(PointF, PointF, Color, LineStyle) override {}
    void circle(PointF, double, Color) override {}
};

class UnattendedView : public MeasuringView {
public:
    float zoomFactor() const override { return 1.0f; }
    void repaint() override {}
    void autoScroll(PointF) override {}
    void popupMouseMenu() override {}
};

} // namespace kg
