#pragma once

#include "bitmap_header.h"
#include "canvas.h"
#include "dialogs.h"
#include "menus.h"
#include "view_state.h"

#include <QByteArray>
#include <functional>
#include <string>

namespace kg {

enum class ImageCopy {
    Composite, // mnuSaveImageAs: the bitmap with its tracing and text
    Tracing,   // mnuImageSaveTracing: the tracing and text on white
};

struct ImageExportContext {
    ViewState& view;
    const Canvas& canvas; // the display list the redraw fills
    Menus& menus;
    Dialogs& dialogs;
    const bool& ImageOpen;
    const std::string& ProjectName;
    const std::string& ImagesDir;
    // RedrawImage as the window runs it, with the hourglass and the scroll-bar layout.
    std::function<void(int& newLevel, int oldLevel)> redraw;
    // Hides or shows picMain.
    std::function<void(bool shown)> showPicture;
};

// Asks for a file name and writes the whole picture at 1:1, bitmap-sized, as an
// uncompressed Windows bitmap carrying the resolution of the project's bitmap. Every old
// tracing goes into the copy, and for the composite every text, so those options are
// turned off first and stay off. A failure goes to ReportError for frmMain and leaves an
// existing file as it was; on every path after the dialog the view returns to the
// user's zoom with picMain shown.
void saveImageCopy(ImageExportContext& ctx, ImageCopy copy);

// Overwrites the resolution fields of the bitmap file `file` (bytes 38 to 45, pixels per
// metre) with those of `source`. A source too short to hold them leaves `file` as it is.
void RestoreResolutionFields(QByteArray& file, const BitmapHeader& source);

} // namespace kg
