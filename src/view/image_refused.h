#pragma once

#include "platform/app_error.h"
#include "view/image_file_facts.h"

#include <cstdint>
#include <string>

namespace kg {

// Run-time error number of a file that is not a picture the program can read.
constexpr int invalidPictureError = 481;

// The most pixels an image may have: the most Qt's bitmap reader decodes.
constexpr std::int64_t maxImagePixels = std::int64_t{16384} * 16384;

// The most memory reading one image may take: the largest image held at 32 bits,
// half as much again for the decoder's own buffers, and 64 MB. A file whose decoder
// would need more is refused before it is decoded.
constexpr std::int64_t decodingMemoryLimit = maxImagePixels * 4 * 3 / 2 + (std::int64_t{64} << 20);

// An image file the program does not take, and why.
class ImageRefused : public AppError {
public:
    enum class Reason {
        Undecodable, // not a picture of its kind that Qt can decode
        CutShort,    // the file ends before its picture does
        Damaged,     // the decoder found picture data missing or corrupt
        TooLarge,    // more than maxImagePixels, or too wide or high to show
        TooCostly,   // decoding it as it is stored would need more than decodingMemoryLimit
    };
    ImageRefused(Reason reason, ImageFileKind kind, const std::string& path, std::int64_t width = 0,
                 std::int64_t height = 0, std::int64_t decodingBytes = 0)
        : AppError(invalidPictureError, "image refused: " + path), m_reason(reason), m_kind(kind),
          m_width(width), m_height(height), m_decodingBytes(decodingBytes)
    {
    }
    Reason reason() const { return m_reason; }
    ImageFileKind kind() const { return m_kind; }
    std::int64_t width() const { return m_width; }
    std::int64_t height() const { return m_height; }
    // For TooCostly: the memory the decoder would need.
    std::int64_t decodingBytes() const { return m_decodingBytes; }

private:
    Reason m_reason;
    ImageFileKind m_kind;
    std::int64_t m_width;
    std::int64_t m_height;
    std::int64_t m_decodingBytes;
};

// Refuses as TooLarge an image of more than maxImagePixels, or wider or higher than a picture
// can be shown; a size below 0 (one a decoder could not tell) passes, for the decoder to refuse.
void checkImageExtent(std::int64_t width, std::int64_t height, ImageFileKind kind, const std::string& path);

} // namespace kg
