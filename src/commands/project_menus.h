#pragma once

#include "platform/menus.h"
#include "platform/status_bar.h"

namespace kg {

// Shows the menus that need an open project; Open Points File too while a new
// project is being created.
void showProjectMenus(Menus& menus, bool newProjectPending);

// Hides the menus that need an open project and empties the status panels.
void hideProjectMenus(Menus& menus, StatusBar& status);

} // namespace kg
