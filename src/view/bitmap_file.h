#pragma once

#include "view/bitmap_header.h"

#include <QByteArray>
#include <QImage>

namespace kg {

// `picture` as the bytes of an uncompressed Windows bitmap file carrying the resolution
// fields of `source`. Throws AppError (out of memory) when the copy cannot be made.
QByteArray bitmapFileOf(const QImage& picture, const BitmapHeader& source);

// Overwrites the resolution fields of the bitmap file `file` (bytes 38 to 45, pixels per
// metre) with those of `source`. A source too short to hold them leaves `file` as it is.
void RestoreResolutionFields(QByteArray& file, const BitmapHeader& source);

} // namespace kg
