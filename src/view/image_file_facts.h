#pragma once

#include <cstddef>
#include <cstdint>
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

// How the first page of a TIFF file lays out its picture, as its directory states it, with
// the format's defaults for what it leaves out.
struct TiffPageLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bitsPerSample = 1; // of the first sample
    std::uint32_t samplesPerPixel = 1;
    std::uint32_t compression = 1;         // 1: none
    std::uint32_t planarConfiguration = 1; // 1: the samples of a pixel together
    std::uint32_t rowsPerStrip = 0;        // at most the height
    std::uint32_t tileWidth = 0;           // both 0 for a page in strips
    std::uint32_t tileLength = 0;
    std::uint32_t chunkCount = 0; // strips or tiles

    bool tiled() const { return tileWidth > 0 && tileLength > 0; }
};

// Nothing when the file is no TIFF or its first directory is not all there.
std::optional<TiffPageLayout> tiffPageLayoutOf(std::string_view bytes);

// The offset of a PNG file's pHYs chunk (its length field), when it comes before the image data.
std::optional<std::size_t> pngPhysChunkOf(std::string_view bytes);

// False for a file that ends before its picture does: a JPEG whose entropy-coded data is
// not followed by an end-of-image marker, that has no scan at all, or that is too short to
// hold one bit for each block its Huffman-coded frame declares; a TIFF file whose first
// directory, or a strip or tile of its first page, reaches past the end. True otherwise,
// and for the other kinds.
bool imageDataComplete(std::string_view bytes);

} // namespace kg
