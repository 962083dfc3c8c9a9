#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "platform/dialogs.h"
#include "view/view_state.h"

#include <QImage>
#include <optional>
#include <string>

namespace kg {

// Validates a newly chosen bitmap by its header, kept in view.BitmapHeader. A file that
// is not a bitmap gets the message and clears `ImageOpen`; one whose two resolution
// fields agree sets `ImageResolution` (pixels per cm). A file that cannot be opened
// counts as valid and changes nothing.
void checkBitmapHeader(const std::string& path, ViewState& view, bool& ImageOpen, float& ImageResolution,
                       Dialogs& dialogs);

// Decodes the bitmap a project is to show. One the program does not take is told to the
// user and gives nothing, so the caller can stop before the open project changes.
std::optional<QImage> decodeProjectBitmap(Services& services, const std::string& path);

// The file chosen for a new project, checked by its header and decoded. Nothing when it
// is refused, and then the open project is left as it was, its bitmap header and
// resolution included.
std::optional<QImage> acceptedBitmap(Document& doc, Services& services, const std::string& path);

} // namespace kg
