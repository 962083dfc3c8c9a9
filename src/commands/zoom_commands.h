#pragma once

#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// The zoom commands: one step along the zoom ladder, or the level the user chooses in
// the zoom-factor dialog. Tracing state is untouched; the repaint follows.
void zoomIn(Document& doc, Services& services);
void zoomOut(Document& doc, Services& services);
void chooseZoomFactor(Document& doc, Services& services);

// The largest level of the ladder at which the whole image shows in the window without
// scroll bars (1:6 when none does).
void fitToWindow(Document& doc, Services& services);

// One step in (`step` > 0) or out (< 0), as Zoom In and Zoom Out, that keeps the image
// point at `viewPoint` (view pixels on picMain, as a click gives them) under it on the
// screen, as far as the scroll bars reach.
void zoomAbout(Document& doc, Services& services, int step, PointF viewPoint);

} // namespace kg
