#include "commands/display_overlay_commands.h"

#include "commands/display_overlay_settings.h"
#include "commands/repaint.h"
#include "model/micrometre_scale.h"

#include <optional>
#include <string>

namespace kg {

namespace {

void showChanged(Document& doc, Services& services)
{
    storeDisplayOverlays(doc, services);
    if (doc.project.ImageOpen)
        repaint(doc, services);
}

} // namespace

void toggleShowLengths(Document& doc, Services& services)
{
    // The check mark decides, as it is what the user sees.
    const bool shown = !services.menus.item("mnuShowLengths").checked;
    doc.view.Overlays.ShowLengths = shown;
    services.menus.setChecked("mnuShowLengths", shown);
    showChanged(doc, services);
}

void chooseScaleBar(Document& doc, Services& services)
{
    const std::optional<ScaleBarSetting> chosen =
        services.prompts.scaleBar.scaleBar(doc.view.Overlays.ScaleBar);
    if (!chosen)
        return;
    doc.view.Overlays.ScaleBar = *chosen;
    const std::string missing = missingMicrometreScale(doc.set);
    if (chosen->shown && !missing.empty())
        services.prompts.dialogs.message(programMessage(
            missing + "\nThe scale bar shows once the image has both a magnification and a resolution.",
            MessageIcon::Information));
    showChanged(doc, services);
}

void showNewScale(Document& doc, Services& services)
{
    const DisplayOverlays& overlays = doc.view.Overlays;
    if (doc.project.ImageOpen && (overlays.ShowLengths || overlays.ScaleBar.shown))
        repaint(doc, services);
}

} // namespace kg
