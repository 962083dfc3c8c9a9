#include "view/bitmap_layout.h"

#include <cstdlib>

namespace kg {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12; // the oldest header, with 16-bit sizes
constexpr int rle8 = 1;
constexpr int rle4 = 2;

std::uint32_t le(std::string_view bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Walks a run-length stream from `at`; true when it reaches its end-of-bitmap code
// within the file.
bool runLengthStreamEnds(std::string_view file, std::size_t at, bool fourBits)
{
    while (at + 2 <= file.size()) {
        const auto count = static_cast<unsigned char>(file[at]);
        const auto code = static_cast<unsigned char>(file[at + 1]);
        at += 2;
        if (count != 0)
            continue; // a run of one value
        if (code == 0)
            continue; // end of line
        if (code == 1)
            return true;
        if (code == 2) {
            at += 2; // a move by the next two bytes
            continue;
        }
        // Absolute mode: `code` pixels, padded to a 16-bit boundary.
        const std::size_t bytes = fourBits ? (code + 1u) / 2u : code;
        at += (bytes + 1u) & ~std::size_t{1};
    }
    return false;
}

} // namespace

std::optional<BitmapLayout> bitmapLayoutOf(std::string_view file)
{
    if (file.size() < fileHeaderSize + 4 || file.substr(0, 2) != "BM")
        return std::nullopt;
    BitmapLayout layout;
    layout.pixelOffset = le(file, 10, 4);
    const std::uint32_t headerSize = le(file, 14, 4);
    if (headerSize == coreHeaderSize) {
        if (file.size() < fileHeaderSize + coreHeaderSize)
            return std::nullopt;
        layout.width = le(file, 18, 2);
        layout.height = le(file, 20, 2);
        layout.bitsPerPixel = static_cast<int>(le(file, 24, 2));
        return layout;
    }
    if (file.size() < fileHeaderSize + 20)
        return std::nullopt;
    layout.width = static_cast<std::int32_t>(le(file, 18, 4));
    layout.height = std::llabs(static_cast<std::int32_t>(le(file, 22, 4)));
    layout.bitsPerPixel = static_cast<int>(le(file, 28, 2));
    layout.compression = static_cast<int>(le(file, 30, 4));
    return layout;
}

bool pixelDataComplete(std::string_view file, const BitmapLayout& layout)
{
    if (layout.pixelOffset < 0 || static_cast<std::uint64_t>(layout.pixelOffset) > file.size())
        return false;
    if (layout.compression == rle8 || layout.compression == rle4)
        return runLengthStreamEnds(file, static_cast<std::size_t>(layout.pixelOffset),
                                   layout.compression == rle4);
    if (layout.width <= 0 || layout.bitsPerPixel <= 0)
        return true; // nothing to check here; the decoder refuses such a header itself
    const std::int64_t stride = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    const std::int64_t available = static_cast<std::int64_t>(file.size()) - layout.pixelOffset;
    return layout.height == 0 || stride <= available / layout.height;
}

} // namespace kg
