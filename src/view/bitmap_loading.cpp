#include "view/bitmap_loading.h"

#include "platform/app_error.h"
#include "view/zoom.h"

#include <QFileInfo>
#include <QImageReader>

namespace kg {

namespace {

// Qt refuses pictures above 128 MB by default; an 8000 x 8000 colour bitmap needs 256 MB.
// The limit still turns away headers that claim absurd sizes.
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

} // namespace

QImage readBitmap(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile())
        throw FileNotFoundError(path);
    QImageReader reader(file, "bmp");
    reader.setAllocationLimit(allocationLimitMegabytes);
    const QImage image = reader.read();
    if (image.isNull() || image.width() > maxPictureExtent || image.height() > maxPictureExtent)
        throw AppError(invalidPictureError, "not a readable bitmap: " + path);
    return heldFormat(image);
}

void loadImageIntoView(const std::string& path, ViewState& view, MeasuringSet& set)
{
    QImage bitmap = readBitmap(path);
    if (const std::optional<BitmapHeader> header = readBitmapHeader(path))
        view.BitmapHeader = *header;
    view.Bitmap = std::move(bitmap);
    view.ViewLeft = 0;
    view.ViewTop = 0;
    set.ChromosomeDone = true;
    view.ZoomFactor = 1.0f;
    view.ZoomLevel = 1;
}

} // namespace kg
