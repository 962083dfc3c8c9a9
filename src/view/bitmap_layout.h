#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kg {

// What the headers of a bitmap file say about the pixel data that must follow them.
struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, whichever way they run
    int bitsPerPixel = 0;
    int compression = 0; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    std::int64_t pixelOffset = 0;
};

// The layout of a Windows bitmap file, or nothing when its headers are not all there.
std::optional<BitmapLayout> bitmapLayoutOf(std::string_view file);

// Whether the file holds all the pixel data its layout needs: every row of an
// uncompressed bitmap, or a run-length stream up to its end-of-bitmap code. A reader
// given less makes up the missing rows from whatever memory holds.
bool pixelDataComplete(std::string_view file, const BitmapLayout& layout);

} // namespace kg
