#pragma once

#include "model/measuring_prompts.h"
#include "model/measuring_set.h"
#include "model/measuring_view.h"
#include "model/number_text.h"
#include "model/preferences.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "platform/status_bar.h"
#include "platform/surface.h"

namespace kg {

// Everything a measuring command reads and changes. The engine runs on it without the
// command layer (tests, the sample generator, benchmarks); the program's commands make
// it from the open document and the services in one place.
struct MeasuringContext {
    MeasuringSet& set;
    const Preferences& prefs;
    Dialogs& dialogs;
    MeasuringPrompts& prompts;
    Menus& menus;
    StatusBar& status;
    Surface& surface;
    MeasuringView& view;
    // How the user writes the numbers the commands ask for.
    NumberConvention numbers = {};
};

} // namespace kg
