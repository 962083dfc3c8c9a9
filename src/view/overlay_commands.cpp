#include "overlay_commands.h"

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

void toggleOverlay(OverlayContext& ctx, Overlay overlay)
{
    // The check mark decides, as it is what the user sees.
    const bool hide = !ctx.menus.item(menuItemOf(overlay)).checked;
    flagOf(ctx.view, overlay) = hide;
    ctx.menus.setChecked(menuItemOf(overlay), hide);
    ctx.repaint();
}

} // namespace kg
