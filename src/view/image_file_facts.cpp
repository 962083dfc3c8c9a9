#include "view/image_file_facts.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
constexpr std::uint32_t tiffImageWidth = 256;
constexpr std::uint32_t tiffImageLength = 257;
constexpr std::uint32_t tiffBitsPerSample = 258;
constexpr std::uint32_t tiffCompression = 259;
constexpr std::uint32_t tiffStripOffsets = 273;
constexpr std::uint32_t tiffSamplesPerPixel = 277;
constexpr std::uint32_t tiffRowsPerStrip = 278;
constexpr std::uint32_t tiffStripByteCounts = 279;
constexpr std::uint32_t tiffXResolution = 282;
constexpr std::uint32_t tiffYResolution = 283;
constexpr std::uint32_t tiffPlanarConfiguration = 284;
constexpr std::uint32_t tiffResolutionUnit = 296;
constexpr std::uint32_t tiffTileWidth = 322;
constexpr std::uint32_t tiffTileLength = 323;
constexpr std::uint32_t tiffTileOffsets = 324;
constexpr std::uint32_t tiffTileByteCounts = 325;
constexpr std::uint32_t tiffShort = 3;
constexpr std::uint32_t tiffLong = 4;
constexpr std::uint32_t tiffRational = 5;
constexpr std::uint32_t tiffUnitInch = 2;
constexpr std::uint32_t tiffUnitCentimetre = 3;
constexpr std::uint32_t tiffUncompressed = 1;
constexpr std::uint32_t tiffChunky = 1;

struct TiffEntry {
    std::uint32_t tag = 0;
    std::uint32_t type = 0;
    std::uint32_t count = 0;
    std::size_t field = 0; // where its value, or the offset of its values, is kept
};

// The entries of a TIFF file's first directory that lie within the bytes; nothing for a
// directory said to begin inside the header.
struct TiffDirectory {
    std::string_view bytes;
    bool littleEndian = true;
    bool whole = false; // every entry the directory counts is there
    std::vector<TiffEntry> entries;

    std::optional<std::uint32_t> number(std::size_t offset, std::size_t width) const
    {
        return numberAt(bytes, offset, width, littleEndian);
    }

    const TiffEntry* find(std::uint32_t tag) const
    {
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const TiffEntry& entry) {
            return entry.tag == tag && entry.count > 0 && (entry.type == tiffShort || entry.type == tiffLong);
        });
        return found == entries.end() ? nullptr : &*found;
    }

    // The `index`th SHORT or LONG of an entry; nothing when it lies past the end.
    std::optional<std::uint32_t> value(const TiffEntry& entry, std::uint32_t index) const
    {
        const std::size_t width = entry.type == tiffShort ? 2 : 4;
        if (index >= entry.count)
            return std::nullopt;
        if (entry.count * width <= 4)
            return number(entry.field + index * width, width);
        const std::optional<std::uint32_t> values = number(entry.field, 4);
        return values ? number(*values + std::size_t{index} * width, width) : std::nullopt;
    }
};

std::optional<TiffDirectory> firstTiffDirectory(std::string_view bytes)
{
    if (imageFileKindOf(bytes) != ImageFileKind::Tiff)
        return std::nullopt;
    TiffDirectory directory{bytes, bytes[0] == 'I', false, {}};
    const auto at = directory.number(4, 4);
    if (at && *at < tiffHeaderSize)
        return std::nullopt;
    const auto statedEntries = at ? directory.number(*at, 2) : std::nullopt;
    if (!statedEntries)
        return directory; // the file ends before the directory begins
    // A count beyond what the file could hold is cut to the entries that are there.
    const std::size_t firstEntry = *at + 2;
    const std::size_t entries =
        std::min<std::size_t>(*statedEntries, (bytes.size() - firstEntry) / tiffEntrySize);
    directory.whole = entries == *statedEntries;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = firstEntry + i * tiffEntrySize;
        directory.entries.push_back({*directory.number(entry, 2), *directory.number(entry + 2, 2),
                                     *directory.number(entry + 4, 4), entry + 8});
    }
    return directory;
}

TiffPageLayout layoutOf(const TiffDirectory& directory)
{
    TiffPageLayout layout;
    const auto first = [&](std::uint32_t tag, std::uint32_t otherwise) {
        const TiffEntry* entry = directory.find(tag);
        return entry ? directory.value(*entry, 0).value_or(otherwise) : otherwise;
    };
    layout.width = first(tiffImageWidth, 0);
    layout.height = first(tiffImageLength, 0);
    layout.bitsPerSample = first(tiffBitsPerSample, 1);
    layout.samplesPerPixel = first(tiffSamplesPerPixel, 1);
    layout.compression = first(tiffCompression, tiffUncompressed);
    layout.planarConfiguration = first(tiffPlanarConfiguration, tiffChunky);
    layout.rowsPerStrip = std::min(first(tiffRowsPerStrip, layout.height), layout.height);
    layout.tileWidth = first(tiffTileWidth, 0);
    layout.tileLength = first(tiffTileLength, 0);
    const TiffEntry* offsets = directory.find(layout.tiled() ? tiffTileOffsets : tiffStripOffsets);
    layout.chunkCount = offsets ? offsets->count : 0;
    return layout;
}

// Whether every strip or tile of the first page lies within the file: an uncompressed one
// as long as its rows need, a compressed one as long as its byte count says.
bool tiffDataComplete(std::string_view bytes)
{
    const std::optional<TiffDirectory> directory = firstTiffDirectory(bytes);
    if (!directory)
        return true; // malformed rather than cut: the decoder refuses it
    if (!directory->whole)
        return false;
    const TiffPageLayout layout = layoutOf(*directory);
    const TiffEntry* offsets = directory->find(layout.tiled() ? tiffTileOffsets : tiffStripOffsets);
    const TiffEntry* counts = directory->find(layout.tiled() ? tiffTileByteCounts : tiffStripByteCounts);
    if (!offsets)
        return true; // a page without picture data is for the decoder to refuse
    const std::uint64_t samplesInChunk =
        layout.planarConfiguration == tiffChunky ? layout.samplesPerPixel : 1;
    const auto rowBytes = [&](std::uint64_t pixels) {
        return (pixels * layout.bitsPerSample * samplesInChunk + 7) / 8;
    };
    const std::uint64_t stripsPerPlane =
        layout.rowsPerStrip == 0
            ? 1
            : (std::uint64_t{layout.height} + layout.rowsPerStrip - 1) / layout.rowsPerStrip;
    for (std::uint32_t i = 0; i < offsets->count; ++i) {
        const std::optional<std::uint32_t> offset = directory->value(*offsets, i);
        if (!offset)
            return false;
        std::optional<std::uint64_t> length;
        if (layout.compression != tiffUncompressed) {
            if (counts)
                length = directory->value(*counts, i);
        } else if (layout.tiled()) {
            length = std::uint64_t{layout.tileLength} * rowBytes(layout.tileWidth);
        } else {
            const std::uint64_t firstRow = (i % stripsPerPlane) * layout.rowsPerStrip;
            const std::uint64_t rows =
                firstRow >= layout.height
                    ? 0
                    : std::min<std::uint64_t>(layout.rowsPerStrip, layout.height - firstRow);
            length = rows * rowBytes(layout.width);
        }
        if (length && *length > 0 && (*offset > bytes.size() || bytes.size() - *offset < *length))
            return false;
    }
    return true;
}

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

constexpr std::uint8_t jpegSof0 = 0xC0;
constexpr std::uint8_t jpegSof2 = 0xC2;
constexpr std::uint8_t jpegSof15 = 0xCF;
constexpr std::uint8_t jpegDht = 0xC4;
constexpr std::uint8_t jpegJpg = 0xC8;
constexpr std::uint8_t jpegDac = 0xCC;
constexpr std::size_t jpegFrameComponents = 6; // precision, height, width, then the count
constexpr std::size_t jpegComponentSize = 3;
constexpr std::uint64_t jpegBlockSide = 8;

// Of the frame header: the 8 x 8 blocks that its components need, when the picture is
// Huffman-coded in blocks (baseline, extended or progressive).
std::optional<std::uint64_t> huffmanBlocksOf(std::uint8_t marker, std::string_view frame)
{
    if (marker > jpegSof2 || frame.size() < jpegFrameComponents)
        return std::nullopt;
    const std::uint64_t height = *numberAt(frame, 1, 2, false);
    const std::uint64_t width = *numberAt(frame, 3, 2, false);
    const std::size_t components = byteAt(frame, 5);
    if (frame.size() < jpegFrameComponents + components * jpegComponentSize)
        return std::nullopt;
    std::uint64_t maxAcross = 0;
    std::uint64_t maxDown = 0;
    for (std::size_t c = 0; c < components; ++c) {
        const std::uint8_t sampling = byteAt(frame, jpegFrameComponents + c * jpegComponentSize + 1);
        maxAcross = std::max<std::uint64_t>(maxAcross, sampling >> 4);
        maxDown = std::max<std::uint64_t>(maxDown, sampling & 0x0F);
    }
    std::uint64_t blocks = 0;
    for (std::size_t c = 0; c < components; ++c) {
        const std::uint8_t sampling = byteAt(frame, jpegFrameComponents + c * jpegComponentSize + 1);
        const std::uint64_t across = sampling >> 4;
        const std::uint64_t down = sampling & 0x0F;
        if (across == 0 || down == 0)
            return std::nullopt; // malformed: the decoder refuses it
        const auto blocksOver = [](std::uint64_t extent, std::uint64_t factor, std::uint64_t maxFactor) {
            const std::uint64_t samples = (extent * factor + maxFactor - 1) / maxFactor;
            return (samples + jpegBlockSide - 1) / jpegBlockSide;
        };
        blocks += blocksOver(width, across, maxAcross) * blocksOver(height, down, maxDown);
    }
    return blocks;
}

struct JpegHeaders {
    std::optional<FileResolution> resolution;
    std::optional<std::uint64_t> huffmanBlocks;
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
        if (marker >= jpegSof0 && marker <= jpegSof15 && marker != jpegDht && marker != jpegJpg &&
            marker != jpegDac && !headers.huffmanBlocks)
            headers.huffmanBlocks = huffmanBlocksOf(marker, segment);
        at += *length;
        if (marker == jpegSos) {
            headers.scanData = at;
            break;
        }
    }
    return headers;
}
// In scan data FF is stuffed as FF 00 and restart markers are FF D0-D7, so FF D9 after
// the first scan header can only be the end of the image. Huffman coding spends at least
// one bit on every block, however flat the picture: a file with fewer bits after its first
// scan header than its blocks cannot hold them, whatever its header declares.
bool jpegDataComplete(std::string_view bytes)
{
    const JpegHeaders headers = jpegHeaders(bytes);
    if (!headers.scanData)
        return false;
    const std::string_view scans = bytes.substr(*headers.scanData);
    return scans.find(jpegEndOfImage) != std::string_view::npos &&
           (!headers.huffmanBlocks || std::uint64_t{scans.size()} * 8 >= *headers.huffmanBlocks);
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
    const std::optional<TiffDirectory> directory = firstTiffDirectory(bytes);
    if (!directory)
        return fields;
    fields.littleEndian = directory->littleEndian;
    for (const TiffEntry& entry : directory->entries) {
        // A rational is kept at an offset; a SHORT sits in the first two bytes of the value field.
        const auto rational = [&]() -> std::optional<std::size_t> {
            if (entry.type != tiffRational || entry.count == 0)
                return std::nullopt;
            const std::size_t at = *directory->number(entry.field, 4);
            return at <= bytes.size() && bytes.size() - at >= 8 ? std::optional<std::size_t>(at)
                                                                : std::nullopt;
        };
        switch (entry.tag) {
        case tiffXResolution:
            fields.x = rational();
            break;
        case tiffYResolution:
            fields.y = rational();
            break;
        case tiffResolutionUnit:
            fields.unitMalformed = entry.type != tiffShort || entry.count == 0;
            fields.unit = fields.unitMalformed ? std::nullopt : std::optional<std::size_t>(entry.field);
            break;
        default:
            break;
        }
    }
    return fields;
}

std::optional<TiffPageLayout> tiffPageLayoutOf(std::string_view bytes)
{
    const std::optional<TiffDirectory> directory = firstTiffDirectory(bytes);
    if (!directory || !directory->whole)
        return std::nullopt;
    return layoutOf(*directory);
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
    switch (imageFileKindOf(bytes)) {
    case ImageFileKind::Tiff:
        return tiffDataComplete(bytes);
    case ImageFileKind::Jpeg:
        return jpegDataComplete(bytes);
    case ImageFileKind::Bitmap:
    case ImageFileKind::Png:
    case ImageFileKind::Unknown:
        break;
    }
    return true;
}

} // namespace kg
