#pragma once

#include "platform/dialogs.h"
#include "view/view_state.h"

#include <string>

namespace kg {

// Validates a newly chosen bitmap by its header, kept in view.BitmapHeader. A file that
// is not a bitmap gets the message and clears `ImageOpen`; one whose two resolution
// fields agree sets `ImageResolution` (pixels per cm). A file that cannot be opened
// counts as valid and changes nothing.
void checkBitmapHeader(const std::string& path, ViewState& view, bool& ImageOpen, float& ImageResolution,
                       Dialogs& dialogs);

} // namespace kg
