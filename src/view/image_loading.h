#pragma once

#include "model/measuring_set.h"
#include "view/image_file_facts.h"
#include "view/image_refused.h"
#include "view/view_state.h"

#include <QImage>
#include <optional>
#include <string>

namespace kg {

// A decoded image file and what the program keeps of the file itself.
struct LoadedImage {
    // 8-bit indexed, 8- or 16-bit grey, or 32-bit, with the stored values unchanged.
    QImage pixels;
    ImageFileKind kind = ImageFileKind::Bitmap;
    // Bits per pixel as the file stores them: 1 to 8 indexed, 8 or 16 grey, 24 or 48
    // colour, 32 or 64 with alpha; a bitmap's header bit count.
    int storedDepth = 0;
    // The pages of a TIFF file; only the first is read.
    int pageCount = 1;
    // As the file states it, per axis; for a bitmap both resolution fields, when neither is 0.
    std::optional<FileResolution> resolution;
};

// The resolution the image states when it states the same across and down, the one the
// program takes as the image resolution; nothing otherwise.
std::optional<double> oneResolutionOf(const LoadedImage& image);

// Reads a Windows bitmap of any depth and compression Qt knows (1, 4, 8, 16, 24, 32 bits,
// palettes, RLE), held as 8-bit indexed or 32-bit pixels with their values unchanged.
// Throws FileNotFoundError for a missing file or one that is not a regular file,
// FileAccessError for one that cannot be read and ImageRefused for one it does not take.
QImage readBitmap(const std::string& path);

// Reads a Windows bitmap (as readBitmap), or the first page of a TIFF file (8- or 16-bit
// grey, RGB, RGBA), a PNG or a JPEG file, by what the file's first bytes say it is. A
// file of none of these kinds is refused as Undecodable. Throws as readBitmap.
LoadedImage readImage(const std::string& path);

// Puts `image`, read from `path`, into the view: its header, pixels, resolution and grey
// levels, the display range it shows at first, the unscrolled position, no chromosome in
// progress and zoom 1:1. The caller then shows picMain and repaints at (ZoomLevel, ZoomLevel).
void loadImageIntoView(LoadedImage image, const std::string& path, ViewState& view, MeasuringSet& set);

// Reads the image at `path` and puts it into the view; nothing changes when reading
// fails (it throws as readImage).
void loadImageIntoView(const std::string& path, ViewState& view, MeasuringSet& set);

// Shows the view's image through `range` (made valid for it first).
void setDisplayRange(ViewState& view, DisplayRange range);

} // namespace kg
