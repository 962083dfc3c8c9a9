#pragma once

#include "commands/host_window.h"
#include "commands/prompts.h"
#include "platform/menus.h"
#include "platform/settings_store.h"
#include "platform/status_bar.h"

namespace kg {

// What the commands reach outside the document: the user's prompts, the menu states,
// the status bar and the window they run in.
struct Services {
    Prompts prompts;
    Menus& menus;
    StatusBar& status;
    HostWindow& window;
    SettingsStore& settings; // the user profiles and the window placement
};

} // namespace kg
