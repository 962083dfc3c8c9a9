#pragma once

#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// The one repaint (see kg::redrawImage for the levels), with the hourglass meanwhile:
// tells the user when the picture is too large for the zoom, writes the magnification as
// seen into status panel 3 and has the window lay out and show the new picture.
void redraw(Document& doc, Services& services, int& newLevel, int oldLevel);

// The same, keeping the image point shown at `anchor` (view pixels from the top-left corner
// of the visible area) where it is, within half a view pixel, instead of the one at the
// corner, as far as the scroll bars reach.
void redrawAbout(Document& doc, Services& services, int& newLevel, int oldLevel, PointF anchor);

// The repaint at the zoom the view has.
void repaint(Document& doc, Services& services);

} // namespace kg
