#pragma once

#include "commands/error_prompts.h"
#include "commands/idiogram_prompts.h"
#include "commands/preferences_prompts.h"
#include "commands/project_prompts.h"
#include "commands/report_prompts.h"
#include "commands/scale_bar_prompts.h"
#include "commands/zoom_prompts.h"
#include "model/measuring_prompts.h"
#include "platform/dialogs.h"

namespace kg {

// Every modal prompt the commands show: the generic ones and each subsystem's own.
// The window answers them with Qt dialogs, tests with a script.
struct Prompts {
    Dialogs& dialogs;
    MeasuringPrompts& measuring;
    ProjectPrompts& project;
    ZoomPrompts& zoom;
    ErrorPrompts& errors;
    PreferencesPrompts& preferences;
    ReportPrompts& reports;
    IdiogramPrompts& idiograms;
    ScaleBarPrompts& scaleBar;
};

} // namespace kg
