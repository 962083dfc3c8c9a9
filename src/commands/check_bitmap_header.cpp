#include "commands/check_bitmap_header.h"

#include "commands/file_messages.h"
#include "view/bitmap_header.h"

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

} // namespace kg
