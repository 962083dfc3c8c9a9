#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"

#include <functional>

namespace kg {

// What a menu item does to the open document.
using DocumentCommand = std::function<void(Document&, Services&)>;

// The command of a main-window item: runs `action` and hands a failure to ReportError
// for frmMain.
CommandTable::Command mainCommand(Document& doc, Services& services, DocumentCommand action);

} // namespace kg
