#pragma once

#include "model/measuring_context.h"
#include "model/unattended_dialogs.h"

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

// A set of its own with everything the engine needs to trace it without a window.
struct UnattendedMeasuring {
    MeasuringSet set;
    Preferences prefs;
    UnattendedDialogs dialogs;
    Menus menus;
    StatusBar status;
    UnattendedSurface surface;
    UnattendedView view;
    MeasuringContext ctx{set, prefs, dialogs, dialogs, menus, status, surface, view};
};

} // namespace kg
