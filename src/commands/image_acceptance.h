#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "view/image_loading.h"

#include <optional>
#include <string>

namespace kg {

// The open dialog's filter for a project's image: every kind first, then each one.
std::string imageFileFilter();

// Decodes the image a project is to show. One the program does not take is told to the
// user and gives nothing, so the caller can stop before the open project changes.
std::optional<LoadedImage> decodeProjectImage(Services& services, const std::string& path);

// The file chosen for a new project: a Windows bitmap checked by its header as ever, or
// a TIFF, PNG or JPEG file, decoded. A resolution the file states the same on both axes
// becomes the set's; otherwise the set keeps the one it had, and the project's
// ResolutionOrigin says which. Nothing when the file is refused, and then the open
// project is left as it was, its bitmap header and resolution included.
std::optional<LoadedImage> acceptedImage(Document& doc, Services& services, const std::string& path);

// Tells the user that only the first page of a many-page file is shown.
void notePages(Services& services, const LoadedImage& image);

} // namespace kg
