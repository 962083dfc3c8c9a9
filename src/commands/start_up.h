#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <string>

namespace kg {

// What start-up does before the window is shown: the default folders, the menus that
// follow the preferences, and the built-in point types.
void startUp(Document& doc, Services& services);

// Opens the project a start-up argument names: an existing file ending in "kgx".
void openFromCommandLine(Document& doc, Services& services, const std::string& argument);

} // namespace kg
