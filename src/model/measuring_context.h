#pragma once

#include "dialogs.h"
#include "measuring_set.h"
#include "menus.h"
#include "preferences.h"
#include "status_bar.h"
#include "surface.h"
#include "view_hooks.h"

namespace kg {

// Everything a measuring command reads and changes.
struct MeasuringContext {
    MeasuringSet& set;
    const Preferences& prefs;
    Dialogs& dialogs;
    Menus& menus;
    StatusBar& status;
    Surface& surface;
    ViewHooks& view;
};

} // namespace kg
