#pragma once

#include "model/measuring_set.h"
#include "model/preferences.h"
#include "view/canvas.h"
#include "view/view_state.h"

namespace kg {

// Rebuilds the whole view at zoom `newLevel`: rescales the pen (LastX, LastY) and the
// scroll position so the same image point stays at the top-left corner, replays the mark
// journal and the text annotations into the canvas, and sets ZoomCaption. When the picture
// is too large at that zoom it sets `newLevel` back to `oldLevel`, repaints at the zoom it
// had before and returns false, for the caller to tell the user. Callers pass
// (ZoomLevel, ZoomLevel) to repaint, (ZoomLevel, PreviousZoomLevel) after a zoom command,
// and locals (1, 1) for a copy at 1:1, which leaves ZoomLevel alone.
bool redrawImage(ViewState& view, Canvas& canvas, MeasuringSet& set, const Preferences& prefs, int& newLevel,
                 int oldLevel);

} // namespace kg
