#include "view/png_decoding.h"

#include "view/image_refused.h"

#include <QtEndian>
#include <csetjmp>
#include <png.h>
#include <vector>

namespace kg {

namespace {

struct PngSource {
    QIODevice* device = nullptr;
    bool endedEarly = false;
};

void readFromDevice(png_structp png, png_bytep data, std::size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    const auto wanted = static_cast<qint64>(length);
    if (source->device->read(reinterpret_cast<char*>(data), wanted) != wanted) {
        source->endedEarly = true;
        png_error(png, "the file ends early");
    }
}

[[noreturn]] void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng reports an error by jumping back into this frame; `step` holds no object that
// would need destroying on the way.
template <typename Step> bool guarded(png_structp png, Step step)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    step();
    return true;
}

class PngReadStruct {
public:
    explicit PngReadStruct(PngSource& source)
        : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning)),
          m_info(m_png ? png_create_info_struct(m_png) : nullptr)
    {
        if (m_png)
            png_set_read_fn(m_png, &source, readFromDevice);
    }
    ~PngReadStruct() { png_destroy_read_struct(&m_png, &m_info, nullptr); }
    PngReadStruct(const PngReadStruct&) = delete;
    PngReadStruct& operator=(const PngReadStruct&) = delete;

    bool valid() const { return m_png && m_info; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png;
    png_infop m_info;
};

// Samples of 8 bits in the byte order of QImage's 32-bit formats, alpha or filler last.
void asThirtyTwoBits(png_structp png, int colourType)
{
    if (colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_scale_16(png);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        png_set_bgr(png);
        if (colourType == PNG_COLOR_TYPE_RGB)
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        png_set_swap_alpha(png);
        if (colourType == PNG_COLOR_TYPE_RGB)
            png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
}

QList<QRgb> paletteOf(png_structp png, png_infop info)
{
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    // An index beyond the palette shows black rather than whatever memory holds.
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < count; ++i)
        table[i] =
            qRgba(colours[i].red, colours[i].green, colours[i].blue, i < alphaCount ? alphas[i] : 0xFF);
    return table;
}

QList<QRgb> greyLevels(int bitDepth)
{
    const int top = (1 << bitDepth) - 1;
    QList<QRgb> table;
    for (int level = 0; level <= top; ++level)
        table << qRgb(level * 255 / top, level * 255 / top, level * 255 / top);
    return table;
}

QImage::Format heldFormatOf(int colourType, int bitDepth)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_PALETTE:
        return QImage::Format_Indexed8;
    case PNG_COLOR_TYPE_GRAY:
        return bitDepth == 16  ? QImage::Format_Grayscale16
               : bitDepth == 8 ? QImage::Format_Grayscale8
                               : QImage::Format_Indexed8;
    case PNG_COLOR_TYPE_RGB:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_ARGB32;
    }
}

// The transformations that turn the file's rows into rows of heldFormatOf.
void transformRows(png_structp png, int colourType, int bitDepth)
{
    if (colourType == PNG_COLOR_TYPE_PALETTE || bitDepth < 8)
        png_set_packing(png);
    else if (colourType == PNG_COLOR_TYPE_GRAY) {
        if (bitDepth == 16 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
            png_set_swap(png);
    } else
        asThirtyTwoBits(png, colourType);
    png_set_interlace_handling(png);
}

QList<QRgb> colourTableOf(png_structp png, png_infop info, int colourType, int bitDepth)
{
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        return paletteOf(png, info);
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        return greyLevels(bitDepth);
    return {};
}

int storedDepthOf(int colourType, int bitDepth)
{
    switch (colourType) {
    case PNG_COLOR_TYPE_PALETTE:
    case PNG_COLOR_TYPE_GRAY:
        return bitDepth;
    case PNG_COLOR_TYPE_RGB:
        return 3 * bitDepth;
    default:
        return 4 * bitDepth; // told as colour with alpha, grey with alpha included
    }
}

} // namespace

DecodedPng readPng(QIODevice& device, const std::string& path)
{
    PngSource source{&device};
    PngReadStruct read(source);
    const auto refuse = [&](ImageRefused::Reason reason) {
        return ImageRefused(source.endedEarly ? ImageRefused::Reason::CutShort : reason, ImageFileKind::Png,
                            path);
    };
    if (!read.valid())
        throw refuse(ImageRefused::Reason::Undecodable);
    png_structp png = read.png();
    png_infop info = read.info();
    if (!guarded(png, [&] { png_read_info(png, info); }))
        throw refuse(ImageRefused::Reason::Undecodable);

    const auto width = static_cast<std::int64_t>(png_get_image_width(png, info));
    const auto height = static_cast<std::int64_t>(png_get_image_height(png, info));
    checkImageExtent(width, height, ImageFileKind::Png, path);
    const int colourType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    if (!guarded(png, [&] {
            transformRows(png, colourType, bitDepth);
            png_read_update_info(png, info);
        }))
        throw refuse(ImageRefused::Reason::Undecodable);

    DecodedPng decoded{
        QImage(static_cast<int>(width), static_cast<int>(height), heldFormatOf(colourType, bitDepth)),
        storedDepthOf(colourType, bitDepth)};
    QImage& pixels = decoded.pixels;
    if (pixels.isNull() || png_get_rowbytes(png, info) > static_cast<std::size_t>(pixels.bytesPerLine()))
        throw refuse(ImageRefused::Reason::Undecodable);
    if (const QList<QRgb> table = colourTableOf(png, info, colourType, bitDepth); !table.isEmpty())
        pixels.setColorTable(table);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < pixels.height(); ++y)
        rows[static_cast<std::size_t>(y)] = pixels.scanLine(y);
    if (!guarded(png, [&] {
            png_read_image(png, rows.data());
            png_read_end(png, nullptr);
        }))
        throw refuse(ImageRefused::Reason::Damaged);
    return decoded;
}

} // namespace kg
