#pragma once

#include "commands/command_table.h"

class QWidget;

namespace kg {

// The Help menu's items: the program's web page, the Citing and About windows over `parent`.
void registerHelpCommands(CommandTable& table, QWidget& parent);

} // namespace kg
