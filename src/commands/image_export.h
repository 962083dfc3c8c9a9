#pragma once

#include "commands/document.h"
#include "commands/services.h"

namespace kg {

enum class ImageCopy {
    Composite, // mnuSaveImageAs: the bitmap with its tracing and text
    Tracing,   // mnuImageSaveTracing: the tracing and text on white
};

// Asks for a file name and writes the whole picture at 1:1, image-sized, as the user
// sees it, carrying the resolution of the project's image file: an uncompressed
// Windows bitmap, or a PNG or TIFF file when the name ends so. Every old
// tracing goes into the copy, and for the composite every text, so those options are
// turned off first and stay off. A failure goes to ReportError for frmMain and leaves an
// existing file as it was; on every path after the dialog the view returns to the
// user's zoom with picMain shown.
void saveImageCopy(Document& doc, Services& services, ImageCopy copy);

} // namespace kg
