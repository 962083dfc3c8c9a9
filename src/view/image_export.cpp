#include "image_export.h"

#include "app_error.h"
#include "overlay_commands.h"
#include "report_error.h"
#include "save_file.h"
#include "view_renderer.h"

#include <QBuffer>
#include <algorithm>
#include <optional>
#include <string_view>

namespace kg {

namespace {

constexpr qsizetype resolutionFirst = 38;
constexpr qsizetype resolutionEnd = 46; // one past the vertical resolution

FileDialogRequest copyDialog(const ImageExportContext& ctx, ImageCopy copy)
{
    const bool composite = copy == ImageCopy::Composite;
    FileDialogRequest request;
    request.title = "Please choose a folder and enter a file name:";
    request.filter = composite ? "Windows Bitmap (*.bmp)|*.bmp" : "Bitmap Image (*.bmp)|*.bmp|";
    request.filterIndex = 1;
    request.initialFolder = ctx.ImagesDir;
    request.presetName = (composite ? "Copy of " : "Tracing of ") + ctx.ProjectName;
    request.confirmOverwrite = true;
    return request;
}

QByteArray bitmapFileOf(const QImage& picture, const BitmapHeader& source)
{
    QByteArray file;
    QBuffer buffer(&file);
    // Qt writes bitmaps uncompressed, with the 40-byte information header.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP"))
        throw AppError(errorNumbers::outOfMemory, "the copy of the picture could not be made");
    RestoreResolutionFields(file, source);
    return file;
}

void writeCopy(ImageExportContext& ctx, ImageCopy copy, const std::string& path)
{
    OverlayContext overlay{ctx.view, ctx.menus,
                           [&ctx] { ctx.redraw(ctx.view.ZoomLevel, ctx.view.ZoomLevel); }};
    if (ctx.menus.item(menuItemOf(Overlay::HideOldTracing)).checked)
        toggleOverlay(overlay, Overlay::HideOldTracing);
    if (copy == ImageCopy::Composite && ctx.menus.item(menuItemOf(Overlay::HideOldText)).checked)
        toggleOverlay(overlay, Overlay::HideOldText);

    ctx.showPicture(false);
    ctx.view.TracingOnly = copy == ImageCopy::Tracing;
    // Locals, so that ZoomLevel stays the user's.
    int newLevel = 1;
    const int oldLevel = 1;
    ctx.redraw(newLevel, oldLevel);
    // The whole file is made in memory and saved in one step, so a failure leaves an old one intact.
    const QByteArray file = bitmapFileOf(renderPicture(ctx.view.Bitmap, ctx.canvas), ctx.view.BitmapHeader);
    saveFile(path, std::string_view(file.constData(), static_cast<std::size_t>(file.size())));
}

} // namespace

void RestoreResolutionFields(QByteArray& file, const BitmapHeader& source)
{
    if (source.length < static_cast<std::size_t>(resolutionEnd) || file.size() < resolutionEnd)
        return;
    std::copy(source.bytes.begin() + resolutionFirst, source.bytes.begin() + resolutionEnd,
              file.begin() + resolutionFirst);
}

void saveImageCopy(ImageExportContext& ctx, ImageCopy copy)
{
    if (!ctx.ImageOpen) {
        ctx.dialogs.message(
            Message{"Karyographer", "There is no image to save.", MessageIcon::Critical, MessageButtons::Ok});
        return;
    }
    const std::optional<std::string> path = ctx.dialogs.saveFile(copyDialog(ctx, copy));
    if (!path)
        return;

    runTrapped(ctx.dialogs, "frmMain", [&] { writeCopy(ctx, copy, *path); });
    ctx.view.TracingOnly = false;
    runTrapped(ctx.dialogs, "frmMain", [&] { ctx.redraw(ctx.view.ZoomLevel, ctx.view.ZoomLevel); });
    ctx.showPicture(true);
}

} // namespace kg
