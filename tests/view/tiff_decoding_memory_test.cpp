#include "view/tiff_decoding_memory.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

constexpr std::int64_t side = 1000;
constexpr std::int64_t rgb32Picture = side * side * 4;

TiffPageLayout pageOf(std::uint32_t bits, std::uint32_t samples, std::uint32_t compression,
                      std::uint32_t rowsPerStrip)
{
    TiffPageLayout layout;
    layout.width = side;
    layout.height = side;
    layout.bitsPerSample = bits;
    layout.samplesPerPixel = samples;
    layout.compression = compression;
    layout.rowsPerStrip = rowsPerStrip;
    layout.chunkCount = (side + rowsPerStrip - 1) / rowsPerStrip;
    return layout;
}

// The picture Qt's reader returns, and for one read through the RGBA interface the strip or
// tile the library decodes first; a single uncompressed strip it reads in pieces.
TEST(TiffDecodingMemoryTest, CountsThePictureAndTheStripBuffer)
{
    constexpr std::uint32_t raw = 1;
    constexpr std::uint32_t deflated = 8;
    TiffPageLayout tiled = pageOf(8, 3, deflated, side);
    tiled.tileWidth = 256;
    tiled.tileLength = 128;
    const struct {
        const char* name;
        TiffPageLayout layout;
        QImage::Format decoded;
        std::int64_t bytes;
    } cases[] = {
        {"one deflated strip", pageOf(8, 3, deflated, side), QImage::Format_RGB32,
         rgb32Picture + side * side * 3},
        {"strips of 10 rows", pageOf(8, 3, deflated, 10), QImage::Format_RGB32, rgb32Picture + 10 * side * 3},
        {"one raw strip", pageOf(8, 3, raw, side), QImage::Format_RGB32, rgb32Picture},
        {"two raw strips", pageOf(8, 4, raw, side / 2), QImage::Format_ARGB32,
         rgb32Picture + side / 2 * side * 4},
        {"tiles", tiled, QImage::Format_ARGB32_Premultiplied, rgb32Picture + 128 * 256 * 3},
        {"16-bit colour", pageOf(16, 3, deflated, side), QImage::Format_RGBX64, 2 * rgb32Picture},
        {"8-bit grey", pageOf(8, 1, deflated, side), QImage::Format_Grayscale8, side * side},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tiffDecodingBytes(c.layout, c.decoded), c.bytes) << c.name;
}

} // namespace
} // namespace kg
