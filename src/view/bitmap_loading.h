#pragma once

#include "model/measuring_set.h"
#include "view/view_state.h"

#include <QImage>
#include <string>

namespace kg {

// Run-time error number of a file that is not a picture the program can read.
constexpr int invalidPictureError = 481;

// Reads a Windows bitmap of any depth and compression Qt knows (1, 4, 8, 16, 24, 32 bits,
// palettes, RLE), held as 8-bit indexed or 32-bit pixels with their values unchanged.
// Throws FileNotFoundError for a missing file and AppError(invalidPictureError) for one
// that cannot be read.
QImage readBitmap(const std::string& path);

// Puts the bitmap at `path` into the view: its header and pixels, the unscrolled position,
// no chromosome in progress and zoom 1:1. Nothing changes when reading fails (it throws as
// readBitmap). The caller then shows picMain and repaints at (ZoomLevel, ZoomLevel).
void loadImageIntoView(const std::string& path, ViewState& view, MeasuringSet& set);

} // namespace kg
