#include "view/bitmap_header.h"

#include <fstream>

namespace kg {

namespace {
constexpr std::size_t horizontalResolutionOffset = 38;
constexpr std::size_t verticalResolutionOffset = 42;
constexpr std::size_t resolutionEnd = 46;

std::int32_t int32At(const BitmapHeader& header, std::size_t offset)
{
    const auto& b = header.bytes;
    const std::uint32_t value =
        static_cast<std::uint32_t>(b[offset]) | static_cast<std::uint32_t>(b[offset + 1]) << 8 |
        static_cast<std::uint32_t>(b[offset + 2]) << 16 | static_cast<std::uint32_t>(b[offset + 3]) << 24;
    return static_cast<std::int32_t>(value);
}
} // namespace

std::optional<BitmapHeader> readBitmapHeader(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    BitmapHeader header;
    file.read(reinterpret_cast<char*>(header.bytes.data()),
              static_cast<std::streamsize>(header.bytes.size()));
    header.length = static_cast<std::size_t>(file.gcount());
    return header;
}

BitmapHeaderVerdict inspectBitmapHeader(const BitmapHeader& header)
{
    BitmapHeaderVerdict verdict;
    verdict.isBitmap = header.length >= 2 && header.bytes[0] == 'B' && header.bytes[1] == 'M';
    if (!verdict.isBitmap || header.length < resolutionEnd)
        return verdict;
    const float horizontal = static_cast<float>(int32At(header, horizontalResolutionOffset)) / 100.0f;
    const float vertical = static_cast<float>(int32At(header, verticalResolutionOffset)) / 100.0f;
    if (horizontal != 0 && horizontal == vertical)
        verdict.resolution = horizontal;
    return verdict;
}

int bitmapBitCountOf(const BitmapHeader& header)
{
    constexpr std::size_t bitCountOffset = 28;
    if (header.length < bitCountOffset + 2)
        return 0;
    return header.bytes[bitCountOffset] | header.bytes[bitCountOffset + 1] << 8;
}

std::optional<FileResolution> bitmapResolutionOf(const BitmapHeader& header)
{
    if (!inspectBitmapHeader(header).isBitmap || header.length < resolutionEnd)
        return std::nullopt;
    const std::int32_t horizontal = int32At(header, horizontalResolutionOffset);
    const std::int32_t vertical = int32At(header, verticalResolutionOffset);
    if (horizontal <= 0 || vertical <= 0)
        return std::nullopt;
    return FileResolution{horizontal / 100.0, vertical / 100.0};
}

} // namespace kg
