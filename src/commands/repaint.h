#pragma once

#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// The one repaint (see kg::redrawImage for the levels), with the hourglass meanwhile:
// tells the user when the picture is too large for the zoom, writes the magnification as
// seen into status panel 3 and has the window lay out and show the new picture.
void redraw(Document& doc, Services& services, int& newLevel, int oldLevel);

// The repaint at the zoom the view has.
void repaint(Document& doc, Services& services);

} // namespace kg
