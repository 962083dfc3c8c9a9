#include "commands/check_bitmap_header.h"

#include "commands/file_messages.h"
#include "view/bitmap_header.h"
#include "view/bitmap_loading.h"

namespace kg {

void checkBitmapHeader(const std::string& path, ViewState& view, bool& ImageOpen, float& ImageResolution,
                       Dialogs& dialogs)
{
    const std::optional<BitmapHeader> header = readBitmapHeader(path);
    if (!header)
        return;
    view.BitmapHeader = *header;
    const BitmapHeaderVerdict verdict = inspectBitmapHeader(*header);
    if (!verdict.isBitmap) {
        dialogs.message(notABitmapMessage());
        ImageOpen = false;
        return;
    }
    if (verdict.resolution)
        ImageResolution = *verdict.resolution;
}

std::optional<QImage> decodeProjectBitmap(Services& services, const std::string& path)
{
    try {
        return readBitmap(path);
    } catch (const BitmapRefused& refusal) {
        services.prompts.dialogs.message(refusedBitmapMessage(refusal));
    }
    return std::nullopt;
}

std::optional<QImage> acceptedBitmap(Document& doc, Services& services, const std::string& path)
{
    const BitmapHeader previousHeader = doc.view.BitmapHeader;
    const float previousResolution = doc.set.ImageResolution;
    bool isBitmap = true;
    checkBitmapHeader(path, doc.view, isBitmap, doc.set.ImageResolution, services.prompts.dialogs);
    std::optional<QImage> bitmap = isBitmap ? decodeProjectBitmap(services, path) : std::nullopt;
    if (!bitmap) {
        doc.view.BitmapHeader = previousHeader;
        doc.set.ImageResolution = previousResolution;
    }
    return bitmap;
}

} // namespace kg
