#pragma once

#include "canvas.h"
#include "dialogs.h"
#include "measuring_set.h"
#include "preferences.h"
#include "status_bar.h"
#include "view_state.h"

namespace kg {

struct RedrawContext {
    ViewState& view;
    Canvas& canvas;
    MeasuringSet& set;
    const Preferences& prefs;
    StatusBar& status;
    Dialogs& dialogs;
};

// Rebuilds the whole view at zoom `newLevel`: rescales the pen (LastX, LastY) and the
// scroll position so the same image point stays at the top-left corner, replays the mark
// journal and the text annotations into the canvas, and sets ZoomCaption and the
// magnification in status panel 3. When the picture is too large at that zoom it says so,
// sets `newLevel` back to `oldLevel` and repaints at the zoom it had before. Callers pass
// (ZoomLevel, ZoomLevel) to repaint, (ZoomLevel, PreviousZoomLevel) after a zoom command,
// and locals (1, 1) for a copy at 1:1, which leaves ZoomLevel alone. The pointer and the
// layout of the scroll bars belong to the window, which does them around this call.
void redrawImage(RedrawContext& ctx, int& newLevel, int oldLevel);

} // namespace kg
