#include "commands/overlay_commands.h"

#include "commands/repaint.h"

namespace kg {

namespace {

bool& flagOf(ViewState& view, Overlay overlay)
{
    return overlay == Overlay::HideOldTracing ? view.HideOldTracing : view.HideOldText;
}

} // namespace

const char* menuItemOf(Overlay overlay)
{
    return overlay == Overlay::HideOldTracing ? "mnuImageHideTracing" : "mnuImageHideText";
}

void toggleOverlay(Document& doc, Services& services, Overlay overlay)
{
    // The check mark decides, as it is what the user sees.
    const bool hide = !services.menus.item(menuItemOf(overlay)).checked;
    flagOf(doc.view, overlay) = hide;
    services.menus.setChecked(menuItemOf(overlay), hide);
    repaint(doc, services);
}

} // namespace kg
