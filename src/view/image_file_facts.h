#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kg {

// What the program reads from an image file's own bytes, because the decoder cannot
// tell "no resolution given" from 96 dpi and decodes a JPEG cut short without a word.

enum class ImageFileKind { Bitmap, Tiff, Png, Jpeg, Unknown };

// By the magic bytes: "BM"; "II*\0" or "MM\0*"; the 8-byte PNG signature; FF D8 FF.
ImageFileKind imageFileKindOf(std::string_view bytes);

// "bmp", "tiff", "png", "jpeg", or "" for Unknown.
std::string_view imageFileKindName(ImageFileKind kind);

struct FileResolution {
    double horizontal = 0; // pixels per centimetre
    double vertical = 0;
};

// The resolution a TIFF (its first page), PNG or JPEG (JFIF) file states, in pixels per
// centimetre; nothing when the file states none, states only the ratio of its axes, states 0
// on an axis or is malformed, and always for a bitmap, whose header has a reader of its own.
std::optional<FileResolution> fileResolutionOf(std::string_view bytes);

// Where the first directory of a TIFF file keeps its resolution, for a writer that
// states it exactly: the offsets of the X and Y rationals (8 bytes each, within the
// bytes) and of the unit's SHORT value, when those tags are there with their own types.
struct TiffResolutionFields {
    bool littleEndian = true;
    std::optional<std::size_t> x;
    std::optional<std::size_t> y;
    std::optional<std::size_t> unit;
    bool unitMalformed = false; // a unit tag of another type: no resolution can be read
};
TiffResolutionFields tiffResolutionFieldsOf(std::string_view bytes);

// The offset of a PNG file's pHYs chunk (its length field), when it comes before the image data.
std::optional<std::size_t> pngPhysChunkOf(std::string_view bytes);

// False for a JPEG whose entropy-coded data is not followed by an end-of-image marker
// (a file cut short) or that has no scan at all; true for every other kind.
bool imageDataComplete(std::string_view bytes);

} // namespace kg
