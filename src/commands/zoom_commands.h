#pragma once

#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// The zoom commands: one step along the zoom ladder, or the level the user chooses in
// the zoom-factor dialog. Tracing state is untouched; the repaint follows.
void zoomIn(Document& doc, Services& services);
void zoomOut(Document& doc, Services& services);
void chooseZoomFactor(Document& doc, Services& services);

} // namespace kg
