#include "view/exported_image.h"

#include "platform/app_error.h"
#include "view/bitmap_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kg {

namespace {

const char* formatName(ExportFormat format)
{
    switch (format) {
    case ExportFormat::Png:
        return "png";
    case ExportFormat::Tiff:
        return "tiff";
    case ExportFormat::Bitmap:
        break;
    }
    return "bmp";
}

std::uint32_t dotsPerMetre(double pixelsPerCm)
{
    return static_cast<std::uint32_t>(std::lround(pixelsPerCm * 100.0));
}

void putNumber(QByteArray& file, std::size_t at, std::uint32_t value, std::size_t width, bool littleEndian)
{
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t shift = 8 * (littleEndian ? i : width - 1 - i);
        file[static_cast<qsizetype>(at + i)] = static_cast<char>((value >> shift) & 0xFF);
    }
}

// The CRC every PNG chunk ends with, over its type and data.
std::uint32_t pngCrc(const char* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint8_t>(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return crc ^ 0xFFFFFFFF;
}

std::string_view viewOf(const QByteArray& file)
{
    return {file.constData(), static_cast<std::size_t>(file.size())};
}

// Qt's writers always state a resolution, 96 dpi for an image without one, and round
// TIFF's to whole dots per inch; a calibration must travel exactly, or not at all.
void stampResolution(QByteArray& file, ExportFormat format, const std::optional<FileResolution>& resolution)
{
    switch (format) {
    case ExportFormat::Bitmap:
        putNumber(file, 38, resolution ? dotsPerMetre(resolution->horizontal) : 0, 4, true);
        putNumber(file, 42, resolution ? dotsPerMetre(resolution->vertical) : 0, 4, true);
        return;
    case ExportFormat::Png: {
        const std::optional<std::size_t> chunk = pngPhysChunkOf(viewOf(file));
        if (!chunk)
            return;
        constexpr std::size_t physChunkSize = 21; // length, type, 9 bytes of data, CRC
        if (!resolution) {
            file.remove(static_cast<qsizetype>(*chunk), physChunkSize);
            return;
        }
        putNumber(file, *chunk + 8, dotsPerMetre(resolution->horizontal), 4, false);
        putNumber(file, *chunk + 12, dotsPerMetre(resolution->vertical), 4, false);
        file[static_cast<qsizetype>(*chunk + 16)] = 1; // per metre
        putNumber(file, *chunk + 17, pngCrc(file.constData() + *chunk + 4, 13), 4, false);
        return;
    }
    case ExportFormat::Tiff: {
        const TiffResolutionFields fields = tiffResolutionFieldsOf(viewOf(file));
        if (!fields.x || !fields.y || !fields.unit)
            return;
        constexpr std::uint32_t unitNone = 1;
        constexpr std::uint32_t unitCentimetre = 3;
        constexpr std::uint32_t denominator = 10000;
        putNumber(file, *fields.unit, resolution ? unitCentimetre : unitNone, 2, fields.littleEndian);
        const auto putRational = [&](std::size_t at, double pixelsPerCm) {
            putNumber(file, at, static_cast<std::uint32_t>(std::lround(pixelsPerCm * denominator)), 4,
                      fields.littleEndian);
            putNumber(file, at + 4, denominator, 4, fields.littleEndian);
        };
        putRational(*fields.x, resolution ? resolution->horizontal : 1);
        putRational(*fields.y, resolution ? resolution->vertical : 1);
        return;
    }
    }
}

} // namespace

ExportFormat exportFormatFor(const std::string& path)
{
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return ExportFormat::Png;
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return ExportFormat::Tiff;
    return ExportFormat::Bitmap;
}

QByteArray exportedImageFile(const QImage& picture, ExportFormat format, const ViewState& view)
{
    if (format == ExportFormat::Bitmap && view.SourceKind == ImageFileKind::Bitmap)
        return bitmapFileOf(picture, view.BitmapHeader);
    QByteArray file;
    QBuffer buffer(&file);
    QImageWriter writer(&buffer, formatName(format));
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !writer.write(picture))
        throw AppError(errorNumbers::outOfMemory, "the copy of the picture could not be made");
    stampResolution(file, format, view.SourceResolution);
    return file;
}

} // namespace kg
