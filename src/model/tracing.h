#pragma once

#include "model/measuring_context.h"

namespace kg {

enum class MouseButton { Left, Right, Middle };

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool ctrlOnly() const { return ctrl && !shift && !alt; }
};

// The letter keys that change what a click does, held while the button is pressed.
struct KeysHeld {
    bool s = false; // with Ctrl: skip a segment
    bool a = false; // with Ctrl: place text
};

// One mouse press on the image at `position` in view (zoomed picture) pixels. The text
// placement that a press can start is the caller's, before this.
void traceClick(MeasuringContext& ctx, MouseButton button, Modifiers modifiers, KeysHeld keys,
                PointF position);

} // namespace kg
