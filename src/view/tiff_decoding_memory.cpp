#include "view/tiff_decoding_memory.h"

namespace kg {

namespace {

constexpr std::uint32_t uncompressed = 1;
constexpr std::uint32_t chunky = 1;

// The formats Qt's TIFF reader fills through the library's RGBA interface.
bool readThroughRgba(QImage::Format decoded)
{
    return decoded == QImage::Format_RGB32 || decoded == QImage::Format_ARGB32 ||
           decoded == QImage::Format_ARGB32_Premultiplied;
}

std::int64_t bytesOfRows(std::int64_t rows, std::int64_t pixels, const TiffPageLayout& layout)
{
    const std::int64_t bits = pixels * layout.bitsPerSample * layout.samplesPerPixel;
    return rows * ((bits + 7) / 8);
}

std::int64_t libraryBuffer(const TiffPageLayout& layout, QImage::Format decoded)
{
    if (!readThroughRgba(decoded))
        return 0;
    if (layout.tiled())
        return bytesOfRows(layout.tileLength, layout.tileWidth, layout);
    if (layout.compression == uncompressed && layout.chunkCount == 1 && layout.planarConfiguration == chunky)
        return 0;
    return bytesOfRows(layout.rowsPerStrip, layout.width, layout);
}

} // namespace

std::int64_t tiffDecodingBytes(const TiffPageLayout& layout, QImage::Format decoded)
{
    const std::int64_t bitsPerPixel = QImage::toPixelFormat(decoded).bitsPerPixel();
    const std::int64_t bytesPerLine = (layout.width * bitsPerPixel + 31) / 32 * 4;
    return bytesPerLine * layout.height + libraryBuffer(layout, decoded);
}

} // namespace kg
