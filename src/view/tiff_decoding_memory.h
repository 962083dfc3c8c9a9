#pragma once

#include "view/image_file_facts.h"

#include <QImage>
#include <cstdint>

namespace kg {

// The memory Qt's TIFF reader takes to decode a first page laid out as `layout` into
// `decoded`, the format it tells before reading: the picture it returns (wider than the one
// held for 16-bit colour), and, for a picture it fills through the TIFF library's RGBA
// interface, the buffer of one whole strip or tile that the library decodes into first. A
// single uncompressed strip the library reads in pieces of its own.
std::int64_t tiffDecodingBytes(const TiffPageLayout& layout, QImage::Format decoded);

} // namespace kg
