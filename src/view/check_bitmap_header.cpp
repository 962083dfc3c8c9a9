#include "check_bitmap_header.h"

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
        dialogs.message(Message{"Karyographer", "Sorry, this is not a valid Windows bitmap file.",
                                MessageIcon::Critical, MessageButtons::Ok});
        ImageOpen = false;
        return;
    }
    if (verdict.resolution)
        ImageResolution = *verdict.resolution;
}

} // namespace kg
