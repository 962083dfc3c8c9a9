#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <string>

namespace kg {

// What start-up does before the window is shown: the user profile (created on a first
// run, from `olderSettings` where an earlier version left them) with the window's
// placement and the preferences, and the built-in point types.
void startUp(Document& doc, Services& services, SettingsStore* olderSettings);

// Opens the project a start-up argument names: an existing file ending in "kgx".
void openFromCommandLine(Document& doc, Services& services, const std::string& argument);

} // namespace kg
