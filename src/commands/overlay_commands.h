#pragma once

#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// The two overlay options of the Image menu.
enum class Overlay {
    HideOldTracing, // mnuImageHideTracing: only the chromosome being traced is painted
    HideOldText,    // mnuImageHideText: no annotation is painted
};

// Turns the option off when its item carries the check mark, else on; the flag and the
// mark change together before the repaint, so a failed repaint leaves them agreeing.
void toggleOverlay(Document& doc, Services& services, Overlay overlay);

// The item that shows the option's check mark.
const char* menuItemOf(Overlay overlay);

} // namespace kg
