#pragma once

#include "model/measuring_set.h"
#include "platform/app_error.h"
#include "view/view_state.h"

#include <QImage>
#include <cstdint>
#include <string>

namespace kg {

// Run-time error number of a file that is not a picture the program can read.
constexpr int invalidPictureError = 481;

// The most pixels a bitmap may have: the most Qt's bitmap reader decodes.
constexpr std::int64_t maxBitmapPixels = std::int64_t{16384} * 16384;

// A bitmap the program does not take, and why.
class BitmapRefused : public AppError {
public:
    enum class Reason {
        Undecodable, // not a bitmap Qt can decode
        CutShort,    // the file ends before its pixel data does
        TooLarge,    // more than maxBitmapPixels, or too wide or high to show
    };
    BitmapRefused(Reason reason, const std::string& path, std::int64_t width = 0, std::int64_t height = 0)
        : AppError(invalidPictureError, "bitmap refused: " + path), m_reason(reason), m_width(width),
          m_height(height)
    {
    }
    Reason reason() const { return m_reason; }
    std::int64_t width() const { return m_width; }
    std::int64_t height() const { return m_height; }

private:
    Reason m_reason;
    std::int64_t m_width;
    std::int64_t m_height;
};

// Reads a Windows bitmap of any depth and compression Qt knows (1, 4, 8, 16, 24, 32 bits,
// palettes, RLE), held as 8-bit indexed or 32-bit pixels with their values unchanged.
// Throws FileNotFoundError for a missing file or one that is not a regular file,
// FileAccessError for one that cannot be read and BitmapRefused for one it does not take.
QImage readBitmap(const std::string& path);

// Puts `bitmap`, read from `path`, into the view: its header and pixels, the unscrolled
// position, no chromosome in progress and zoom 1:1. The caller then shows picMain and
// repaints at (ZoomLevel, ZoomLevel).
void loadImageIntoView(QImage bitmap, const std::string& path, ViewState& view, MeasuringSet& set);

// Reads the bitmap at `path` and puts it into the view; nothing changes when reading
// fails (it throws as readBitmap).
void loadImageIntoView(const std::string& path, ViewState& view, MeasuringSet& set);

} // namespace kg
