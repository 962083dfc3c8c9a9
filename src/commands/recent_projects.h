#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <string>
#include <vector>

namespace kg {

// Open Recent: the projects the current profile opened or saved last, most recent first,
// kept in the settings store under the profile's key.

std::vector<std::string> recentProjects(const Document& doc, const SettingsStore& store);

// After the project at `path` was opened or saved: it goes to the top of the list, once
// (two paths that name the same file are one entry), and the list keeps the most recent
// recentProjectItems. Open Recent follows.
void rememberProject(Document& doc, Services& services, const std::string& path);

// Open Recent's items as the current profile's list has them: "&1 cell01.kgx", with the
// whole path where two entries share a file name; greyed when the list is empty.
void showRecentProjects(const Document& doc, Services& services);

// Open Recent's entry `number` (from 1). One whose file is gone is taken off the list with
// a message; any other opens as with Open, after its question about saving.
void openRecentProject(Document& doc, Services& services, int number);

// Clear List: forgets every entry.
void clearRecentProjects(Document& doc, Services& services);

} // namespace kg
