#include "view/bitmap_loading.h"

#include "view/bitmap_header.h"
#include "view/bitmap_layout.h"
#include "view/zoom.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <string_view>

namespace kg {

namespace {

// Qt refuses pictures above 128 MB by default; the largest bitmap the program takes,
// 16384 x 16384 at 32 bits, needs 1 GB. The limit still turns away absurd headers.
constexpr int allocationLimitMegabytes = 2048;

QImage heldFormat(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return image;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return image.convertToFormat(QImage::Format_Indexed8);
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

QByteArray fileContent(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (!QFileInfo(name).isFile())
        throw FileNotFoundError(path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError("cannot open " + path + ": " + file.errorString().toStdString());
    return file.readAll();
}

// Refuses what the decoder would take wrongly or not at all, before it runs.
void checkLayout(const QByteArray& content, const std::string& path)
{
    const std::string_view bytes(content.constData(), static_cast<std::size_t>(content.size()));
    const std::optional<BitmapLayout> layout = bitmapLayoutOf(bytes);
    if (!layout)
        return; // the decoder refuses a file without headers itself
    if (layout->width > 0 && layout->height > maxBitmapPixels / layout->width)
        throw BitmapRefused(BitmapRefused::Reason::TooLarge, path, layout->width, layout->height);
    if (!pixelDataComplete(bytes, *layout))
        throw BitmapRefused(BitmapRefused::Reason::CutShort, path, layout->width, layout->height);
}

} // namespace

QImage readBitmap(const std::string& path)
{
    QByteArray content = fileContent(path);
    checkLayout(content, path);
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(allocationLimitMegabytes);
    const QImage image = reader.read();
    if (image.isNull())
        throw BitmapRefused(BitmapRefused::Reason::Undecodable, path);
    if (image.width() > maxPictureExtent || image.height() > maxPictureExtent)
        throw BitmapRefused(BitmapRefused::Reason::TooLarge, path, image.width(), image.height());
    return heldFormat(image);
}

void loadImageIntoView(QImage bitmap, const std::string& path, ViewState& view, MeasuringSet& set)
{
    if (const std::optional<BitmapHeader> header = readBitmapHeader(path))
        view.BitmapHeader = *header;
    view.Bitmap = std::move(bitmap);
    view.ViewLeft = 0;
    view.ViewTop = 0;
    set.ChromosomeDone = true;
    view.ZoomFactor = 1.0f;
    view.ZoomLevel = 1;
}

void loadImageIntoView(const std::string& path, ViewState& view, MeasuringSet& set)
{
    loadImageIntoView(readBitmap(path), path, view, set);
}

} // namespace kg
