#include "view/bitmap_file.h"

#include "platform/app_error.h"

#include <QBuffer>
#include <algorithm>

namespace kg {

namespace {
constexpr qsizetype resolutionFirst = 38;
constexpr qsizetype resolutionEnd = 46; // one past the vertical resolution
} // namespace

QByteArray bitmapFileOf(const QImage& picture, const BitmapHeader& source)
{
    QByteArray file;
    QBuffer buffer(&file);
    // Qt writes bitmaps uncompressed, with the 40-byte information header.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        throw AppError(errorNumbers::outOfMemory, "the copy of the picture could not be made");
    RestoreResolutionFields(file, source);
    return file;
}

void RestoreResolutionFields(QByteArray& file, const BitmapHeader& source)
{
    if (source.length < static_cast<std::size_t>(resolutionEnd) || file.size() < resolutionEnd)
        return;
    std::copy(source.bytes.begin() + resolutionFirst, source.bytes.begin() + resolutionEnd,
              file.begin() + resolutionFirst);
}

} // namespace kg
