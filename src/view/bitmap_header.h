#pragma once

#include "view/image_file_facts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kg {

// The first bytes of a bitmap file, as far as the program looks at them.
struct BitmapHeader {
    static constexpr std::size_t size = 58;
    std::array<std::uint8_t, size> bytes{};
    std::size_t length = 0; // bytes actually read, at most `size`
};

// Reads up to BitmapHeader::size bytes; nothing when the file cannot be opened.
std::optional<BitmapHeader> readBitmapHeader(const std::string& path);

struct BitmapHeaderVerdict {
    bool isBitmap = false;
    // Pixels per centimetre when both resolution fields agree and are not 0.
    std::optional<float> resolution;
};

// What the header says: a Windows bitmap starts with "BM"; its resolution fields at
// offsets 38 and 42 hold pixels per metre. Shorter than 46 bytes: no resolution.
BitmapHeaderVerdict inspectBitmapHeader(const BitmapHeader& header);

// The header's bits per pixel (offset 28); 0 when the header is too short to hold it.
int bitmapBitCountOf(const BitmapHeader& header);

// Both resolution fields of a bitmap header in pixels per cm, each as it stands; nothing
// when the header is not a bitmap's, is too short or either field is not above 0.
std::optional<FileResolution> bitmapResolutionOf(const BitmapHeader& header);

} // namespace kg
