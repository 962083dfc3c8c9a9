#include "view/image_loading.h"

#include "view/bitmap_header.h"
#include "view/bitmap_layout.h"
#include "view/decoder_messages.h"
#include "view/png_decoding.h"
#include "view/tiff_decoding_memory.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <string_view>

namespace kg {

namespace {

// Qt refuses pictures above 128 MB by default; the largest image the program takes,
// 16384 x 16384 at 32 bits, needs 1 GB. Qt's limit is the program's own for decoding.
constexpr int allocationLimitMegabytes = static_cast<int>(decodingMemoryLimit >> 20);

// Converted where the picture lies, so that no second copy of it is made.
QImage heldFormat(QImage image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        break;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        image.convertTo(QImage::Format_Indexed8);
        break;
    default:
        image.convertTo(QImage::Format_RGB32);
        break;
    }
    return image;
}

QString openableName(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (!QFileInfo(name).isFile())
        throw FileNotFoundError(path);
    return name;
}

void openForReading(QFile& file, const std::string& path)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError("cannot open " + path + ": " + file.errorString().toStdString());
}

QByteArray fileContent(const std::string& path)
{
    QFile file(openableName(path));
    openForReading(file, path);
    return file.readAll();
}

// Refuses what the decoder would take wrongly or not at all, before it runs.
void checkLayout(const QByteArray& content, const std::string& path)
{
    const std::string_view bytes(content.constData(), static_cast<std::size_t>(content.size()));
    const std::optional<BitmapLayout> layout = bitmapLayoutOf(bytes);
    if (!layout)
        return; // the decoder refuses a file without headers itself
    if (layout->width > 0 && layout->height > maxImagePixels / layout->width)
        throw ImageRefused(ImageRefused::Reason::TooLarge, ImageFileKind::Bitmap, path, layout->width,
                           layout->height);
    if (!pixelDataComplete(bytes, *layout))
        throw ImageRefused(ImageRefused::Reason::CutShort, ImageFileKind::Bitmap, path, layout->width,
                           layout->height);
}

void checkExtent(const QSize& size, ImageFileKind kind, const std::string& path)
{
    checkImageExtent(size.width(), size.height(), kind, path);
}

// The facts the program reads from the file's bytes.
struct FileFacts {
    ImageFileKind kind = ImageFileKind::Unknown;
    std::optional<FileResolution> resolution;
    bool complete = true;
    std::optional<TiffPageLayout> tiffLayout;
};

FileFacts factsOf(std::string_view bytes)
{
    return {imageFileKindOf(bytes), fileResolutionOf(bytes), imageDataComplete(bytes),
            tiffPageLayoutOf(bytes)};
}

// From a mapping of the file where it can be mapped, so that a large image is not held twice.
FileFacts factsOf(QFile& file)
{
    const qint64 size = file.size();
    if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        const FileFacts facts =
            factsOf(std::string_view(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size)));
        file.unmap(mapped);
        return facts;
    }
    const QByteArray content = file.readAll();
    return factsOf(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

int storedDepthOf(const QImage& decoded)
{
    if (decoded.format() == QImage::Format_Indexed8 || decoded.depth() == 1 ||
        decoded.format() == QImage::Format_Grayscale8 || decoded.format() == QImage::Format_Grayscale16)
        return decoded.depth();
    const bool wide = decoded.pixelFormat().redSize() > 8;
    if (decoded.hasAlphaChannel())
        return wide ? 64 : 32;
    return wide ? 48 : 24;
}

QByteArray readerFormat(ImageFileKind kind)
{
    const std::string_view name = imageFileKindName(kind);
    return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

// A TIFF or JPEG file through Qt's reader, which decodes into the format it chooses. What
// the decoders say stays off standard error; what they say of damage refuses the file.
QImage decodeWithQt(QFile& file, const FileFacts& facts, const std::string& path)
{
    QImageReader reader(&file, readerFormat(facts.kind));
    reader.setAllocationLimit(allocationLimitMegabytes);
    reader.canRead();
    const DecoderMessages messages;
    const QSize size = reader.size();
    checkExtent(size, facts.kind, path);
    if (facts.tiffLayout) {
        const std::int64_t needed = tiffDecodingBytes(*facts.tiffLayout, reader.imageFormat());
        if (needed > decodingMemoryLimit)
            throw ImageRefused(ImageRefused::Reason::TooCostly, facts.kind, path, size.width(), size.height(),
                               needed);
    }
    QImage image = reader.read();
    if (messages.damageReported())
        throw ImageRefused(ImageRefused::Reason::Damaged, facts.kind, path);
    if (image.isNull())
        throw ImageRefused(ImageRefused::Reason::Undecodable, facts.kind, path);
    checkExtent(image.size(), facts.kind, path);
    return image;
}

// Counting the pages moves the reader through the file, so it comes after the first page
// was read, from a reader of its own. A damaged later page does not keep the first from
// opening, and is not told of either.
int tiffPageCount(QFile& file)
{
    file.seek(0);
    QImageReader pages(&file, readerFormat(ImageFileKind::Tiff));
    pages.canRead();
    const DecoderMessages unheard;
    return std::max(1, pages.imageCount());
}

LoadedImage readDecodedImage(const std::string& path)
{
    QFile file(openableName(path));
    openForReading(file, path);
    const FileFacts facts = factsOf(file);
    if (facts.kind == ImageFileKind::Unknown)
        throw ImageRefused(ImageRefused::Reason::Undecodable, facts.kind, path);
    if (!facts.complete)
        throw ImageRefused(ImageRefused::Reason::CutShort, facts.kind, path);
    file.seek(0);
    LoadedImage loaded;
    loaded.kind = facts.kind;
    loaded.resolution = facts.resolution;
    if (facts.kind == ImageFileKind::Png) {
        DecodedPng png = readPng(file, path);
        loaded.pixels = std::move(png.pixels);
        loaded.storedDepth = png.storedDepth;
        return loaded;
    }
    QImage image = decodeWithQt(file, facts, path);
    if (facts.kind == ImageFileKind::Tiff)
        loaded.pageCount = tiffPageCount(file);
    loaded.storedDepth = storedDepthOf(image);
    loaded.pixels = heldFormat(std::move(image));
    return loaded;
}

bool startsAsBitmap(const std::string& path)
{
    const std::optional<BitmapHeader> header = readBitmapHeader(path);
    return header && inspectBitmapHeader(*header).isBitmap;
}

} // namespace

std::optional<double> oneResolutionOf(const LoadedImage& image)
{
    if (!image.resolution || image.resolution->horizontal != image.resolution->vertical)
        return std::nullopt;
    return image.resolution->horizontal;
}

QImage readBitmap(const std::string& path)
{
    QByteArray content = fileContent(path);
    checkLayout(content, path);
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(allocationLimitMegabytes);
    QImage image = reader.read();
    if (image.isNull())
        throw ImageRefused(ImageRefused::Reason::Undecodable, ImageFileKind::Bitmap, path);
    checkExtent(image.size(), ImageFileKind::Bitmap, path);
    return heldFormat(std::move(image));
}

LoadedImage readImage(const std::string& path)
{
    openableName(path); // a missing file, or a folder, is told as such before anything is read
    if (!startsAsBitmap(path))
        return readDecodedImage(path);
    LoadedImage loaded;
    loaded.pixels = readBitmap(path);
    if (const std::optional<BitmapHeader> header = readBitmapHeader(path)) {
        loaded.resolution = bitmapResolutionOf(*header);
        loaded.storedDepth = bitmapBitCountOf(*header);
    }
    return loaded;
}

void loadImageIntoView(LoadedImage image, const std::string& path, ViewState& view, MeasuringSet& set)
{
    if (const std::optional<BitmapHeader> header = readBitmapHeader(path))
        view.BitmapHeader = *header;
    view.Bitmap = std::move(image.pixels);
    view.SourceKind = image.kind;
    view.SourceResolution = image.resolution;
    view.Levels = levelsOf(view.Bitmap);
    setDisplayRange(view, initialRange(view.Bitmap, view.Levels));
    view.ViewLeft = 0;
    view.ViewTop = 0;
    set.ChromosomeDone = true;
    view.ZoomFactor = 1.0f;
    view.ZoomLevel = 1;
}

void loadImageIntoView(const std::string& path, ViewState& view, MeasuringSet& set)
{
    loadImageIntoView(readImage(path), path, view, set);
}

void setDisplayRange(ViewState& view, DisplayRange range)
{
    view.Display = validRange(range, view.Levels);
    view.Lookup = DisplayLookup(view.Bitmap, view.Display);
}

} // namespace kg
