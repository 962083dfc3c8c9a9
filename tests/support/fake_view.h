#pragma once

#include "model/view_hooks.h"

#include <functional>
#include <vector>

namespace kg::test {

// A view with a settable zoom that records what the commands asked of it.
class FakeView : public ViewHooks {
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
    bool textPlacementArmed() const override { return textArmed; }
    void addTextAt(PointF position) override { textAdds.push_back(position); }
    void showTextEntryAt(PointF position) override { textEntries.push_back(position); }

    float zoom = 1.0f;
    bool textArmed = false;
    int repaints = 0;
    int popups = 0;
    std::function<void()> onPopup; // the user's choice in the pop-up menu
    std::vector<PointF> autoScrolls;
    std::vector<PointF> textAdds;
    std::vector<PointF> textEntries;
};

} // namespace kg::test
