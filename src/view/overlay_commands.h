#pragma once

#include "menus.h"
#include "view_state.h"

#include <functional>

namespace kg {

// The two overlay options of the Image menu.
enum class Overlay {
    HideOldTracing, // mnuImageHideTracing: only the chromosome being traced is painted
    HideOldText,    // mnuImageHideText: no annotation is painted
};

struct OverlayContext {
    ViewState& view;
    Menus& menus;
    std::function<void()> repaint; // RedrawImage at (ZoomLevel, ZoomLevel)
};

// Turns the option off when its item carries the check mark, else on; the flag and the
// mark change together before the repaint, so a failed repaint leaves them agreeing.
void toggleOverlay(OverlayContext& ctx, Overlay overlay);

// The item that shows the option's check mark.
const char* menuItemOf(Overlay overlay);

} // namespace kg
