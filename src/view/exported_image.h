#pragma once

#include "view/view_state.h"

#include <QByteArray>
#include <QImage>
#include <string>

namespace kg {

enum class ExportFormat { Bitmap, Png, Tiff };

// The format a chosen file name asks for by its extension (".png"; ".tif", ".tiff"; in
// any case); every other name is written as a Windows bitmap, as it always was.
ExportFormat exportFormatFor(const std::string& path);

// `picture` as the bytes of a file of `format` carrying the resolution of the image file
// the view shows. A bitmap copy of a bitmap takes its resolution fields byte for byte;
// every other copy takes the resolution the source file states in the format's own
// field, and none when it states none. Throws AppError (out of memory) when the copy
// cannot be made.
QByteArray exportedImageFile(const QImage& picture, ExportFormat format, const ViewState& view);

} // namespace kg
