#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "commands/window_placement.h"
#include "platform/settings_store.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kg {

// The profile start-up: the comment editor is always there; a store without
// "CurrentUser" is a first run and gets the default settings (or, where `older` holds
// the settings of an earlier per-machine version, those); then the window is placed
// and the current profile loaded.
void startProfiles(Document& doc, Services& services, SettingsStore* older);

// The first-run settings. With `older` holding settings they are moved from there
// without a message; otherwise profile 1 "(Default)" is created and the user told.
void createDefaultSettings(SettingsStore& store, SettingsStore* older, Dialogs& dialogs);

// Loads the current profile into the preferences, the Automatic Scrolling caption, the
// pointer and Open Recent, and the profile list into the document.
void loadUserPrefs(Document& doc, Services& services);

// Where the window opens from the stored placement: a width beyond the screen, or a
// width or height under 2000 twips, gives the default placement.
StartPlacement startPlacement(const SettingsStore& store, int screenWidthTwips);

// Stores the window's placement, as Exit and closing the window do.
void saveWindowSettings(SettingsStore& store, const WindowPlacement& placement);

// The size and place the current profile keeps for the tool window `window` (its control
// name, "frmKaryotype"); nothing when it keeps none.
std::optional<ToolWindowRect> storedToolWindowRect(const Document& doc, const SettingsStore& store,
                                                   const std::string& window);
void storeToolWindowRect(Document& doc, Services& services, const std::string& window,
                         const ToolWindowRect& rect);

// The same for a dock window, with the side it is docked on.
std::optional<DockPlacement> storedDockPlacement(const Document& doc, const SettingsStore& store,
                                                 const std::string& window);
void storeDockPlacement(Document& doc, Services& services, const std::string& window,
                        const DockPlacement& placement);

// Stores a value of the current profile and tells the user, once a run, when the store
// cannot keep it.
void storeProfileValue(Document& doc, Services& services, const std::string& name, const std::string& text);

// Replaces the values of `key`, a key under the current profile's own, with `values`; a
// profile that is not in the store keeps nothing. Tells the user, once a run, when the
// store cannot keep them.
void storeProfileKey(Document& doc, Services& services, const std::string& key,
                     const std::vector<std::pair<std::string, std::string>>& values);

// The folder a file dialog starts in: the profile's, or the home folder when that is
// not an existing folder.
std::string startFolder(const std::string& folder);

// Exit: the save prompts, then the placement is stored; false when the user stayed.
bool leaveByExit(Document& doc, Services& services);

// Closing the window: the save prompts, then "AutoScroll" and the placement are stored.
bool leaveByClosing(Document& doc, Services& services);

} // namespace kg
