#include "commands/display_commands.h"

#include "commands/calibration.h"
#include "commands/main_command.h"
#include "view/image_loading.h"

namespace kg {

void showBrightnessContrast(Document& doc, Services& services)
{
    if (!doc.project.ImageOpen) {
        services.prompts.dialogs.message(
            programMessage("There is no image to adjust.", MessageIcon::Exclamation));
        return;
    }
    DisplayLevelsHost& host = services.window.displayLevels();
    refreshDisplayLevels(doc, host);
    host.showWindow();
}

void changeDisplayRange(Document& doc, Services& services, DisplayRange range)
{
    if (!doc.project.ImageOpen)
        return;
    setDisplayRange(doc.view, range);
    services.window.pictureChanged();
    refreshDisplayLevels(doc, services.window.displayLevels());
}

void stretchDisplayRange(Document& doc, Services& services)
{
    changeDisplayRange(doc, services, stretchedRange(doc.view.Levels));
}

void resetDisplayRange(Document& doc, Services& services)
{
    changeDisplayRange(doc, services, fullRange(doc.view.Levels));
}

void refreshDisplayLevels(const Document& doc, DisplayLevelsHost& host)
{
    host.showLevels(doc.view.Levels, doc.view.Display);
}

void registerDisplayCommands(CommandTable& table, Document& doc, Services& services)
{
    table.add("mnuBrightnessContrast", mainCommand(doc, services, showBrightnessContrast));
    table.add("mnuCalibrate", mainCommand(doc, services, startCalibration));
}

} // namespace kg
