#pragma once

#include "model/measuring_view.h"

#include <functional>
#include <vector>

namespace kg::test {

// A view with a settable zoom that records what the commands asked of it.
class FakeView : public MeasuringView {
public:
    float zoomFactor() const override { return zoom; }
    void repaint() override { ++repaints; }
    void autoScroll(PointF click) override { autoScrolls.push_back(click); }
    void popupMouseMenu() override
    {
        ++popups;
        if (onPopup)
            onPopup();
    }

    float zoom = 1.0f;
    int repaints = 0;
    int popups = 0;
    std::function<void()> onPopup; // the user's choice in the pop-up menu
    std::vector<PointF> autoScrolls;
};

} // namespace kg::test
