#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"

#include <string>

namespace kg {

// The File and Set menu commands of a project's life cycle. Every command that
// saves tells its caller whether the file was written, so that an outer command
// whose save did not happen stops instead of discarding the user's work.

// Save Project; true when the project file was written.
bool saveProject(Document& doc, Services& services);
// Save Project As; true when the project file was written.
bool saveProjectAs(Document& doc, Services& services);
void openProject(Document& doc, Services& services);
void newProject(Document& doc, Services& services);

// Open and New Project on a file the user named without their dialog (Open Recent, a
// file dropped on the window): every question before the dialog is asked as ever.
void openProjectFile(Document& doc, Services& services, const std::string& path);
void newProjectWithImage(Document& doc, Services& services, const std::string& path);

// What a file dropped on the main window is, by its name: a project, an image New Project
// takes, or anything else, which is left alone.
enum class DroppedFile { Project, Image, Other };
DroppedFile droppedFileKind(const std::string& path);
void openDroppedFile(Document& doc, Services& services, const std::string& path);

// Save Points File: to the list's own file, or as a new file when it has none.
bool savePoints(Document& doc, Services& services);
// Save Copy of Points File.
bool savePointsCopy(Document& doc, Services& services);
void openPointsList(Document& doc, Services& services);

// Initial Settings from the Set menu (not modal) or after a new project's bitmap (modal).
void showInitialSettings(Document& doc, Services& services, bool modal);
void applyInitialSettings(Document& doc, Services& services, const InitialSettingsValues& values);

// Asks to save before the program ends (Exit and closing the window alike: a
// chromosome in progress is finished before the save); false when the user
// cancelled or a save that was asked for did not happen.
bool confirmLeaving(Document& doc, Services& services);

// Before another project replaces the open one from inside a command (an idiogram
// comparison or batch): the save question of Open; false when the user cancelled or the
// save did not happen.
bool saveBeforeReplacing(Document& doc, Services& services);

// Notes: the comment editor of the open project.
void openNotes(Document& doc, Services& services);

// The File and Set menu items of the project's life cycle and the points list.
void registerProjectCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
