#include "view/image_file_facts.h"

#include <algorithm>
#include <cstdint>

namespace kg {

namespace {
using namespace std::string_view_literals;

constexpr double centimetresPerInch = 2.54;

constexpr std::string_view bitmapMagic = "BM"sv;
constexpr std::string_view tiffLittleMagic = "II*\0"sv;
constexpr std::string_view tiffBigMagic = "MM\0*"sv;
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::string_view jpegMagic = "\xFF\xD8\xFF"sv;

std::uint8_t byteAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint8_t>(bytes[offset]);
}

// An unsigned number of `width` bytes at `offset`; nothing when it reaches past the end.
std::optional<std::uint32_t> numberAt(std::string_view bytes, std::size_t offset, std::size_t width,
                                      bool littleEndian)
{
    if (offset > bytes.size() || bytes.size() - offset < width)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = value << 8 | byteAt(bytes, offset + (littleEndian ? width - 1 - i : i));
    return value;
}

// A resolution in pixels per unit, where the unit is `centimetresPerUnit` long.
std::optional<FileResolution> perCentimetre(double horizontal, double vertical, double centimetresPerUnit)
{
    if (horizontal <= 0 || vertical <= 0)
        return std::nullopt;
    return FileResolution{horizontal / centimetresPerUnit, vertical / centimetresPerUnit};
}

// --- TIFF: the first image file directory --------------------------------------------

constexpr std::size_t tiffHeaderSize = 8;
constexpr std::size_t tiffEntrySize = 12;
constexpr std::uint32_t tiffXResolution = 282;
constexpr std::uint32_t tiffYResolution = 283;
constexpr std::uint32_t tiffResolutionUnit = 296;
constexpr std::uint32_t tiffShort = 3;
constexpr std::uint32_t tiffRational = 5;
constexpr std::uint32_t tiffUnitInch = 2;
constexpr std::uint32_t tiffUnitCentimetre = 3;

std::optional<double> rationalAt(std::string_view bytes, std::size_t at, bool little)
{
    const auto numerator = numberAt(bytes, at, 4, little);
    const auto denominator = numberAt(bytes, at + 4, 4, little);
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return static_cast<double>(*numerator) / static_cast<double>(*denominator);
}

std::optional<FileResolution> tiffResolution(std::string_view bytes)
{
    const TiffResolutionFields fields = tiffResolutionFieldsOf(bytes);
    // A field that is not there or not usable counts 0, so that it ends as "no resolution".
    const auto ratio = [&](const std::optional<std::size_t>& at) {
        return at ? rationalAt(bytes, *at, fields.littleEndian).value_or(0.0) : 0.0;
    };
    const double horizontal = ratio(fields.x);
    const double vertical = ratio(fields.y);
    std::uint32_t unit = tiffUnitInch;
    if (fields.unitMalformed)
        unit = 0;
    else if (fields.unit)
        unit = *numberAt(bytes, *fields.unit, 2, fields.littleEndian);
    if (unit == tiffUnitInch)
        return perCentimetre(horizontal, vertical, centimetresPerInch);
    if (unit == tiffUnitCentimetre)
        return perCentimetre(horizontal, vertical, 1);
    return std::nullopt; // 1: the ratio of the axes only; anything else is not understood
}

// --- PNG: the pHYs chunk, which must come before the image data ----------------------

constexpr std::size_t pngChunkFraming = 12; // length, type and CRC
constexpr std::size_t pngPhysSize = 9;
constexpr std::uint8_t pngUnitMetre = 1;
constexpr double centimetresPerMetre = 100;

std::optional<FileResolution> pngResolution(std::string_view bytes)
{
    const std::optional<std::size_t> chunk = pngPhysChunkOf(bytes);
    if (!chunk || *numberAt(bytes, *chunk, 4, false) != pngPhysSize)
        return std::nullopt;
    const std::string_view data = bytes.substr(*chunk + 8, pngPhysSize);
    if (byteAt(data, 8) != pngUnitMetre)
        return std::nullopt;
    return perCentimetre(*numberAt(data, 0, 4, false), *numberAt(data, 4, 4, false), centimetresPerMetre);
}

// --- JPEG: the marker segments up to the first scan ----------------------------------

constexpr std::uint8_t jpegTem = 0x01;
constexpr std::uint8_t jpegRst0 = 0xD0;
constexpr std::uint8_t jpegRst7 = 0xD7;
constexpr std::uint8_t jpegSoi = 0xD8;
constexpr std::uint8_t jpegEoi = 0xD9;
constexpr std::uint8_t jpegSos = 0xDA;
constexpr std::uint8_t jpegApp0 = 0xE0;
constexpr std::string_view jfifIdentifier = "JFIF\0"sv;
constexpr std::size_t jfifDensityEnd = 12;
constexpr std::uint8_t jfifUnitInch = 1;
constexpr std::uint8_t jfifUnitCentimetre = 2;
constexpr std::string_view jpegEndOfImage = "\xFF\xD9"sv;

struct JpegHeaders {
    std::optional<FileResolution> resolution;
    // Where the entropy-coded data of the main image's first scan begins. Segments are
    // skipped whole, so a thumbnail inside an APP segment is never taken for it.
    std::optional<std::size_t> scanData;
};

std::optional<FileResolution> jfifResolution(std::string_view segment)
{
    const std::uint8_t unit = byteAt(segment, 7);
    const double horizontal = *numberAt(segment, 8, 2, false);
    const double vertical = *numberAt(segment, 10, 2, false);
    if (unit == jfifUnitInch)
        return perCentimetre(horizontal, vertical, centimetresPerInch);
    if (unit == jfifUnitCentimetre)
        return perCentimetre(horizontal, vertical, 1);
    return std::nullopt; // 0: the ratio of the axes only
}

JpegHeaders jpegHeaders(std::string_view bytes)
{
    JpegHeaders headers;
    bool jfifSeen = false;
    std::size_t at = jpegMagic.size() - 1; // the FF that starts the segment after SOI
    while (at < bytes.size() && byteAt(bytes, at) == 0xFF) {
        while (at < bytes.size() && byteAt(bytes, at) == 0xFF) // fill bytes
            ++at;
        if (at == bytes.size())
            break;
        const std::uint8_t marker = byteAt(bytes, at++);
        if (marker == jpegTem || marker == jpegSoi || (marker >= jpegRst0 && marker <= jpegRst7))
            continue; // no length follows
        if (marker == jpegEoi)
            break;
        const auto length = numberAt(bytes, at, 2, false);
        if (!length || *length < 2 || bytes.size() - at < *length)
            break;
        const std::string_view segment = bytes.substr(at + 2, *length - 2);
        if (marker == jpegApp0 && !jfifSeen && segment.size() >= jfifDensityEnd &&
            segment.starts_with(jfifIdentifier)) {
            jfifSeen = true;
            headers.resolution = jfifResolution(segment);
        }
        at += *length;
        if (marker == jpegSos) {
            headers.scanData = at;
            break;
        }
    }
    return headers;
}
} // namespace

ImageFileKind imageFileKindOf(std::string_view bytes)
{
    if (bytes.starts_with(bitmapMagic))
        return ImageFileKind::Bitmap;
    if (bytes.starts_with(tiffLittleMagic) || bytes.starts_with(tiffBigMagic))
        return ImageFileKind::Tiff;
    if (bytes.starts_with(pngSignature))
        return ImageFileKind::Png;
    if (bytes.starts_with(jpegMagic))
        return ImageFileKind::Jpeg;
    return ImageFileKind::Unknown;
}

std::string_view imageFileKindName(ImageFileKind kind)
{
    switch (kind) {
    case ImageFileKind::Bitmap:
        return "bmp";
    case ImageFileKind::Tiff:
        return "tiff";
    case ImageFileKind::Png:
        return "png";
    case ImageFileKind::Jpeg:
        return "jpeg";
    case ImageFileKind::Unknown:
        break;
    }
    return "";
}

TiffResolutionFields tiffResolutionFieldsOf(std::string_view bytes)
{
    TiffResolutionFields fields;
    if (imageFileKindOf(bytes) != ImageFileKind::Tiff)
        return fields;
    const bool little = bytes[0] == 'I';
    fields.littleEndian = little;
    const auto u16 = [&](std::size_t offset) { return numberAt(bytes, offset, 2, little); };
    const auto u32 = [&](std::size_t offset) { return numberAt(bytes, offset, 4, little); };
    const auto directory = u32(4);
    if (!directory || *directory < tiffHeaderSize)
        return fields;
    const auto statedEntries = u16(*directory);
    if (!statedEntries)
        return fields;
    // A count beyond what the file could hold is cut to the entries that are there.
    const std::size_t firstEntry = *directory + 2;
    const std::size_t entries =
        std::min<std::size_t>(*statedEntries, (bytes.size() - firstEntry) / tiffEntrySize);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = firstEntry + i * tiffEntrySize;
        const std::uint32_t type = *u16(entry + 2);
        const bool counted = *u32(entry + 4) != 0;
        // A rational is kept at an offset; a SHORT sits in the first two bytes of the value field.
        const auto rational = [&]() -> std::optional<std::size_t> {
            if (type != tiffRational || !counted)
                return std::nullopt;
            const std::size_t at = *u32(entry + 8);
            return at <= bytes.size() && bytes.size() - at >= 8 ? std::optional<std::size_t>(at)
                                                                : std::nullopt;
        };
        switch (*u16(entry)) {
        case tiffXResolution:
            fields.x = rational();
            break;
        case tiffYResolution:
            fields.y = rational();
            break;
        case tiffResolutionUnit:
            fields.unitMalformed = type != tiffShort || !counted;
            fields.unit = fields.unitMalformed ? std::nullopt : std::optional<std::size_t>(entry + 8);
            break;
        default:
            break;
        }
    }
    return fields;
}

std::optional<std::size_t> pngPhysChunkOf(std::string_view bytes)
{
    if (imageFileKindOf(bytes) != ImageFileKind::Png)
        return std::nullopt;
    std::size_t chunk = pngSignature.size();
    while (true) {
        const auto length = numberAt(bytes, chunk, 4, false);
        if (!length || bytes.size() - chunk < pngChunkFraming ||
            bytes.size() - chunk - pngChunkFraming < *length)
            return std::nullopt;
        const std::string_view type = bytes.substr(chunk + 4, 4);
        if (type == "IDAT"sv || type == "IEND"sv)
            return std::nullopt;
        if (type == "pHYs"sv)
            return chunk;
        chunk += pngChunkFraming + *length;
    }
}

std::optional<FileResolution> fileResolutionOf(std::string_view bytes)
{
    switch (imageFileKindOf(bytes)) {
    case ImageFileKind::Tiff:
        return tiffResolution(bytes);
    case ImageFileKind::Png:
        return pngResolution(bytes);
    case ImageFileKind::Jpeg:
        return jpegHeaders(bytes).resolution;
    case ImageFileKind::Bitmap:
    case ImageFileKind::Unknown:
        break;
    }
    return std::nullopt;
}

bool imageDataComplete(std::string_view bytes)
{
    if (imageFileKindOf(bytes) != ImageFileKind::Jpeg)
        return true;
    // In scan data FF is stuffed as FF 00 and restart markers are FF D0-D7, so FF D9
    // after the first scan header can only be the end of the image.
    const std::optional<std::size_t> scanData = jpegHeaders(bytes).scanData;
    return scanData && bytes.substr(*scanData).find(jpegEndOfImage) != std::string_view::npos;
}

} // namespace kg
