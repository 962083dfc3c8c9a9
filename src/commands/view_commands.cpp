#include "commands/view_commands.h"

#include "commands/display_overlay_commands.h"
#include "commands/image_export.h"
#include "commands/main_command.h"
#include "commands/overlay_commands.h"
#include "commands/text_annotations.h"
#include "commands/zoom_commands.h"

#include <utility>

namespace kg {

namespace {

void toggleAutoScroll(Document& doc, Services& services)
{
    doc.prefs.AutoScroll = !doc.prefs.AutoScroll;
    services.menus.setCaption("mnuAutoScroll", autoScrollCaption(doc.prefs.AutoScroll));
}

} // namespace

std::string autoScrollCaption(bool autoScroll)
{
    return autoScroll ? "Disable A&utomatic Scrolling" : "Enable A&utomatic Scrolling";
}

void registerViewCommands(CommandTable& table, Document& doc, Services& services)
{
    const std::pair<const char*, DocumentCommand> commands[] = {
        {"mnuZoomIn", zoomIn},
        {"mnuZoomOut", zoomOut},
        {"mnuZoomFactor", chooseZoomFactor},
        {"mnuFitToWindow", fitToWindow},
        {"mnuAutoScroll", toggleAutoScroll},
        {menuItemOf(Overlay::HideOldTracing),
         [](Document& d, Services& s) { toggleOverlay(d, s, Overlay::HideOldTracing); }},
        {menuItemOf(Overlay::HideOldText),
         [](Document& d, Services& s) { toggleOverlay(d, s, Overlay::HideOldText); }},
        {"mnuSaveImageAs", [](Document& d, Services& s) { saveImageCopy(d, s, ImageCopy::Composite); }},
        {"mnuImageSaveTracing", [](Document& d, Services& s) { saveImageCopy(d, s, ImageCopy::Tracing); }},
        {"mnuAddText", addTextCommand},
        {"mnuShowLengths", toggleShowLengths},
        {"mnuScaleBar", chooseScaleBar},
    };
    for (const auto& [name, command] : commands)
        table.add(name, mainCommand(doc, services, command));
}

} // namespace kg
