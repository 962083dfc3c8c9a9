#include "commands/image_export.h"

#include "commands/overlay_commands.h"
#include "commands/repaint.h"
#include "commands/report_error.h"
#include "commands/user_profiles.h"
#include "storage/save_file.h"
#include "view/exported_image.h"
#include "view/view_renderer.h"

#include <optional>
#include <string_view>

namespace kg {

namespace {

FileDialogRequest copyDialog(const Document& doc, ImageCopy copy)
{
    const bool composite = copy == ImageCopy::Composite;
    FileDialogRequest request;
    request.title = "Please choose a folder and enter a file name:";
    request.filter = std::string(composite ? "Windows Bitmap (*.bmp)|*.bmp" : "Bitmap Image (*.bmp)|*.bmp") +
                     "|PNG Image (*.png)|*.png|TIFF Image (*.tif;*.tiff)|*.tif;*.tiff";
    request.filterIndex = 1;
    request.initialFolder = startFolder(doc.prefs.ImagesDir);
    request.presetName = (composite ? "Copy of " : "Tracing of ") + doc.project.ProjectName;
    request.confirmOverwrite = true;
    return request;
}

void writeCopy(Document& doc, Services& services, ImageCopy copy, const std::string& path)
{
    if (services.menus.item(menuItemOf(Overlay::HideOldTracing)).checked)
        toggleOverlay(doc, services, Overlay::HideOldTracing);
    if (copy == ImageCopy::Composite && services.menus.item(menuItemOf(Overlay::HideOldText)).checked)
        toggleOverlay(doc, services, Overlay::HideOldText);

    services.window.showPicture(false);
    doc.view.TracingOnly = copy == ImageCopy::Tracing;
    // Locals, so that ZoomLevel stays the user's.
    int newLevel = 1;
    const int oldLevel = 1;
    redraw(doc, services, newLevel, oldLevel);
    // The whole file is made in memory and saved in one step, so a failure leaves an old one intact.
    const QByteArray file = exportedImageFile(renderPicture(doc.view.Bitmap, doc.view.Lookup, doc.canvas),
                                              exportFormatFor(path), doc.view);
    saveFile(path, std::string_view(file.constData(), static_cast<std::size_t>(file.size())));
}

} // namespace

void saveImageCopy(Document& doc, Services& services, ImageCopy copy)
{
    if (!doc.project.ImageOpen) {
        services.prompts.dialogs.message(programMessage("There is no image to save.", MessageIcon::Critical));
        return;
    }
    const std::optional<std::string> path = services.prompts.dialogs.saveFile(copyDialog(doc, copy));
    if (!path)
        return;

    runTrapped(services.prompts, "frmMain", [&] { writeCopy(doc, services, copy, *path); });
    doc.view.TracingOnly = false;
    runTrapped(services.prompts, "frmMain", [&] { repaint(doc, services); });
    services.window.showPicture(true);
}

} // namespace kg
