#pragma once

#include "commands/command_table.h"
#include "commands/display_levels_host.h"
#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// Image > Brightness and Contrast...: the window on the open image's levels.
void showBrightnessContrast(Document& doc, Services& services);

// Shows the image through `range` (made valid for it): the screen and the composite
// copy change, measuring and the image file do not, and the project is not changed.
void changeDisplayRange(Document& doc, Services& services, DisplayRange range);

// The image's own minimum..maximum stretched over black..white.
void stretchDisplayRange(Document& doc, Services& services);

// The stored values shown as they are.
void resetDisplayRange(Document& doc, Services& services);

// The window shows the open project's levels, after anything may have changed them.
void refreshDisplayLevels(const Document& doc, DisplayLevelsHost& host);

// The display and calibration items of the Image menu.
void registerDisplayCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
