#pragma once

#include "dialogs.h"
#include "project_context.h"

namespace kg {

// The File and Set menu commands of a project's life cycle. Every command that
// saves tells its caller whether the file was written, so that an outer command
// whose save did not happen stops instead of discarding the user's work.

// Save Project; true when the project file was written.
bool saveProject(ProjectContext& ctx);
// Save Project As; true when the project file was written.
bool saveProjectAs(ProjectContext& ctx);
void openProject(ProjectContext& ctx);
void newProject(ProjectContext& ctx);

// Save Points File: to the list's own file, or as a new file when it has none.
bool savePoints(ProjectContext& ctx);
// Save Copy of Points File.
bool savePointsCopy(ProjectContext& ctx);
void openPointsList(ProjectContext& ctx);

// Initial Settings from the Set menu (not modal) or after a new project's bitmap (modal).
void showInitialSettings(ProjectContext& ctx, bool modal);
void applyInitialSettings(ProjectContext& ctx, const InitialSettingsValues& values);

// Asks to save before the program ends (Exit and closing the window alike: a
// chromosome in progress is finished before the save); false when the user
// cancelled or a save that was asked for did not happen.
bool confirmLeaving(ProjectContext& ctx);

} // namespace kg
