#include "commands/project_menu_commands.h"

#include "commands/display_overlay_commands.h"
#include "commands/engine.h"
#include "commands/image_acceptance.h"
#include "commands/magnification_prompt.h"
#include "commands/main_command.h"
#include "commands/points_list_commands.h"
#include "commands/preferences_editor.h"
#include "commands/project_commands.h"
#include "commands/project_menus.h"
#include "commands/project_texts.h"
#include "commands/recent_projects.h"
#include "commands/report_error.h"
#include "commands/typed_text.h"
#include "commands/user_profiles.h"
#include "model/completion.h"
#include "model/number_text.h"
#include "model/point_marking.h"
#include "platform/file_name_of.h"
#include "platform/menu_tree.h"
#include "storage/storage_errors.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <initializer_list>

namespace kg {

namespace {

const char* const projectFilter = "KG project file (*.kgx)|*.kgx|All files (*.*)|*.*";

MessageAnswer ask(Dialogs& dialogs, const std::string& text, MessageButtons buttons)
{
    return dialogs.message(programMessage(text, MessageIcon::Question, buttons));
}

void notice(Dialogs& dialogs, const std::string& text)
{
    dialogs.message(programMessage(text, MessageIcon::Exclamation, MessageButtons::Ok));
}

// An open dialog for an existing file; nothing when cancelled.
std::optional<std::string> askToOpen(Dialogs& dialogs, const std::string& title, const std::string& filter,
                                     const std::string& folder)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.initialFolder = folder;
    request.mustExist = true;
    return dialogs.openFile(request);
}

// A save dialog that asks before replacing a file; nothing when cancelled or no name was given.
std::optional<std::string> askToSave(Dialogs& dialogs, const std::string& title, const std::string& filter,
                                     const std::string& folder, const std::string& presetName)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.initialFolder = folder;
    request.presetName = presetName;
    request.confirmOverwrite = true;
    std::optional<std::string> path = dialogs.saveFile(request);
    if (path && path->empty())
        return std::nullopt;
    return path;
}

// A file's name without its last four characters, whatever they are.
std::string baseNameOf(const std::string& path)
{
    const std::string name = FileNameOf(path);
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

// A save the user asked for, trapped here so that its caller learns whether it happened.
bool trappedSave(Services& services, const std::function<bool()>& save)
{
    bool written = false;
    runTrapped(services.prompts, "frmMain", [&] { written = save(); });
    return written;
}

// The checks Save and Save As share; false stops the command.
bool readyToSave(Document& doc, Services& services)
{
    MeasuringSet& set = doc.set;
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen) {
        notice(dialogs, "There is nothing to save.");
        return false;
    }
    if (!set.ChromosomeDone) {
        notice(dialogs,
               " You must finish measuring the current\nchromosome before the project can be saved.");
        return false;
    }
    if (set.PointTypeCount >= 1 && set.PointsChanged) {
        if (!services.prompts.project.savePointsListFirst())
            return false;
        // Saving the project without its point types would lose what refers to them.
        if (!savePoints(doc, services))
            return false;
    }
    if (!askForMagnification(dialogs, set))
        return false;
    while (set.SetID.empty()) {
        const std::optional<std::string> answer =
            dialogs.input("Please enter an ID for this set:", programTitle, "");
        if (!answer || answer->empty())
            return false;
        if (const std::optional<std::string> refusal = projectTextRefusal(*answer, "The set ID")) {
            notice(dialogs, *refusal);
            continue;
        }
        set.SetID = *answer;
    }
    return true;
}

bool writeProjectAs(Document& doc, Services& services)
{
    MeasuringSet& set = doc.set;
    const std::optional<std::string> path = askToSave(
        services.prompts.dialogs, "Choose a folder and enter a name for this project:", projectFilter,
        startFolder(doc.prefs.ProjectsDir), doc.project.ProjectName);
    if (!path)
        return false;

    // The project keeps its old file when the new one could not be written.
    const std::string previousPath = set.ProjectPath;
    set.ProjectPath = *path;
    bool written = false;
    try {
        written = writeProject(doc, services);
    } catch (...) {
        set.ProjectPath = previousPath;
        throw;
    }
    if (!written)
        set.ProjectPath = previousPath;
    return written;
}

// Asks `question` when there is unsaved work and runs `save` on Yes; false when the
// user cancelled or the save did not happen, so the outer command must stop.
bool saveIfWanted(Dialogs& dialogs, bool unsaved, const std::string& question,
                  const std::function<bool()>& save)
{
    if (!unsaved)
        return true;
    const MessageAnswer answer = ask(dialogs, question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    return answer == MessageAnswer::No || save();
}

bool saveProjectIfWanted(Document& doc, Services& services, const std::string& question, bool finishFirst)
{
    // Clicks do not mark the project changed, yet a chromosome in progress is work that
    // leaving would lose.
    const bool inProgress = finishFirst && doc.project.ImageOpen && !doc.set.ChromosomeDone;
    return saveIfWanted(services.prompts.dialogs, doc.set.ProjectChanged || inProgress, question,
                        [&doc, &services, finishFirst] {
                            if (finishFirst && !doc.set.ChromosomeDone) {
                                Engine engine(doc, services);
                                finishCommand(engine.context());
                            }
                            return saveProject(doc, services);
                        });
}

bool savePointsIfWanted(Document& doc, Services& services, const std::string& question)
{
    return saveIfWanted(services.prompts.dialogs, doc.set.PointsChanged, question,
                        [&doc, &services] { return savePoints(doc, services); });
}

} // namespace

bool saveProject(Document& doc, Services& services)
{
    return trappedSave(services, [&doc, &services] {
        if (!readyToSave(doc, services))
            return false;
        if (doc.set.ProjectHasFile)
            return writeProject(doc, services);
        return readyToSave(doc, services) && writeProjectAs(doc, services);
    });
}

bool saveProjectAs(Document& doc, Services& services)
{
    return trappedSave(
        services, [&doc, &services] { return readyToSave(doc, services) && writeProjectAs(doc, services); });
}

namespace {

// Where a project or an image comes from once the questions before it are answered: the
// open dialog, or a file the user already named; nothing when the user cancelled.
using FileChoice = std::function<std::optional<std::string>()>;

void openChosenProject(Document& doc, Services& services, const FileChoice& choose)
{
    if (!saveProjectIfWanted(doc, services, "Do you want to save the\ncurrent project?", false))
        return;
    const std::optional<std::string> path = choose();
    if (!path)
        return;
    doc.project.OpenPath = *path;
    doc.project.ProjectName = baseNameOf(*path);
    runTrapped(services.prompts, "frmMain",
               [&doc, &services] { readProject(doc, services, doc.project.OpenPath); });
}

void newProjectOnChosenImage(Document& doc, Services& services, const FileChoice& choose)
{
    MeasuringSet& set = doc.set;
    Dialogs& dialogs = services.prompts.dialogs;
    Menus& menus = services.menus;

    if (!saveProjectIfWanted(doc, services, "Save current project?", false))
        return;
    if (!savePointsIfWanted(doc, services, "Save list of defined points?"))
        return;
    if (doc.project.PointsLoaded) {
        Engine engine(doc, services);
        if (ask(dialogs, "Use current point list for new project?", MessageButtons::YesNo) ==
            MessageAnswer::No) {
            clearPointsMenu(engine.context());
            doc.reportSelection.clear();
            menus.setCaption("mnuSavePoints", "Save &Points File (New File)");
            menus.setVisible("mnuSavePoints", false);
        } else {
            for (int k = 1; k <= set.PointTypeCount; ++k)
                setStretchOpen(engine.context(), k, false);
        }
    }

    const std::optional<std::string> path = choose();
    if (!path)
        return;
    // A file that is not an image the program opens, or one that cannot be decoded, is
    // refused before anything of the open project changes.
    std::optional<LoadedImage> image = acceptedImage(doc, services, *path);
    if (!image)
        return;

    set.ImagePath = *path;
    doc.project.NewProjectPending = true;
    showProjectMenus(menus, true);
    doc.project.ProjectName = baseNameOf(*path);
    doc.project.ImageOpen = true;
    menus.setVisible("mnuBlankRevert", true);
    clearProject(doc, services);
    if (doc.project.CommentsAvailable)
        doc.project.Comments = CommentsBlock{};
    else
        menus.setEnabled("mnuNotes", false);
    loadProjectImage(doc, services, std::move(*image));
}

bool hasSuffix(const std::string& path, std::initializer_list<const char*> suffixes)
{
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix();
    return std::any_of(suffixes.begin(), suffixes.end(), [&suffix](const char* wanted) {
        return suffix.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

void openProject(Document& doc, Services& services)
{
    openChosenProject(doc, services, [&doc, &services] {
        return askToOpen(services.prompts.dialogs, "Open project file:", projectFilter,
                         startFolder(doc.prefs.ProjectsDir));
    });
}

void openProjectFile(Document& doc, Services& services, const std::string& path)
{
    openChosenProject(doc, services, [&path] { return std::optional<std::string>(path); });
}

void newProject(Document& doc, Services& services)
{
    newProjectOnChosenImage(doc, services, [&doc, &services] {
        return askToOpen(services.prompts.dialogs,
                         "Select an image file for this project:", imageFileFilter(),
                         startFolder(doc.prefs.ImagesDir));
    });
}

void newProjectWithImage(Document& doc, Services& services, const std::string& path)
{
    newProjectOnChosenImage(doc, services, [&path] { return std::optional<std::string>(path); });
}

DroppedFile droppedFileKind(const std::string& path)
{
    if (hasSuffix(path, {"kgx"}))
        return DroppedFile::Project;
    if (hasSuffix(path, {"bmp", "tif", "tiff", "png", "jpg", "jpeg"}))
        return DroppedFile::Image;
    return DroppedFile::Other;
}

void openDroppedFile(Document& doc, Services& services, const std::string& path)
{
    switch (droppedFileKind(path)) {
    case DroppedFile::Project:
        openProjectFile(doc, services, path);
        break;
    case DroppedFile::Image:
        newProjectWithImage(doc, services, path);
        break;
    case DroppedFile::Other:
        break;
    }
}

bool savePoints(Document& doc, Services& services)
{
    const std::string path = doc.set.PointsFilePath;
    if (!hasPointsFile(path))
        return savePointsCopy(doc, services);
    return trappedSave(services,
                       [&doc, &services, path] { return writePointsList(doc, services, path, false); });
}

bool savePointsCopy(Document& doc, Services& services)
{
    const std::optional<std::string> path =
        askToSave(services.prompts.dialogs, "Choose a folder and enter a name for this points list:",
                  "Point list (*.pnt)|*.pnt|All Files (*.*)|*.*", startFolder(doc.prefs.PointsDir), "");
    if (!path)
        return false;
    return trappedSave(services,
                       [&doc, &services, &path] { return writePointsList(doc, services, *path, true); });
}

void openPointsList(Document& doc, Services& services)
{
    if (!savePointsIfWanted(doc, services, "Do you want to save the\npoints list currently in use?"))
        return;
    const std::optional<std::string> path =
        askToOpen(services.prompts.dialogs,
                  "Select a points list to open:", "Points list (*.pnt)|*.pnt|All Files (*.*)|*.*",
                  startFolder(doc.prefs.PointsDir));
    if (!path)
        return;
    runTrapped(services.prompts, "frmMain", [&doc, &services, &path] {
        if (readPointsList(doc, services, *path)) {
            doc.set.PointsFilePath = *path;
            services.menus.setCaption("mnuSavePoints", savePointsCaption(*path));
        }
    });
}

void showInitialSettings(Document& doc, Services& services, bool modal)
{
    const MeasuringSet& set = doc.set;
    const InitialSettingsValues shown{set.SetID, set.Magnification, set.ImageResolution,
                                      resolutionSourceText(doc.project.ResolutionOrigin)};
    services.prompts.project.initialSettings(shown, doc.project.ProjectName, modal,
                                             [&doc, &services](const InitialSettingsValues& values) {
                                                 applyInitialSettings(doc, services, values);
                                             });
}

void applyInitialSettings(Document& doc, Services& services, const InitialSettingsValues& values)
{
    MeasuringSet& set = doc.set;
    // A changed set ID, magnification or resolution is unsaved work like any other.
    if (values.setId != set.SetID || values.magnification != set.Magnification)
        set.ProjectChanged = true;
    if (values.imageResolution != set.ImageResolution) {
        set.ProjectChanged = true;
        doc.project.ResolutionOrigin = ResolutionSource::Typed;
    }
    set.SetID = values.setId;
    set.Magnification = values.magnification;
    set.ImageResolution = values.imageResolution;
    StatusBar& status = services.status;
    status.setText(1, "Project: (Not saved)   ");
    status.setText(2, setIdPanelText(set.SetID));
    status.setText(3, magnificationPanelText(set.Magnification, doc.view.ZoomFactor, doc.view.ZoomCaption));
    showNewScale(doc, services);
}

bool confirmLeaving(Document& doc, Services& services)
{
    return saveProjectIfWanted(doc, services, "Save project?", true) &&
           savePointsIfWanted(doc, services, "Save list of defined points?");
}

bool saveBeforeReplacing(Document& doc, Services& services)
{
    return saveProjectIfWanted(doc, services, "Do you want to save the\ncurrent project?", false);
}

void openNotes(Document& doc, Services& services)
{
    if (!doc.project.ImageOpen) {
        services.prompts.dialogs.message(programMessage(
            "You must create or open a \nproject before entering notes.", MessageIcon::Exclamation));
        return;
    }
    services.window.openComments(doc.project.Comments.kind == CommentsBlock::Kind::Foreign);
}

void registerProjectCommands(CommandTable& table, Document& doc, Services& services)
{
    const std::pair<const char*, DocumentCommand> commands[] = {
        {"mnuPrefs",
         [](Document& d, Services& s) {
             // The dialog opens on the current profile, loaded afresh.
             PreferencesEditor editor(d, s);
             editor.load();
             s.prompts.preferences.showPreferences(editor);
         }},
        {"mnuNewProject", newProject},
        {"mnuOpenProject", openProject},
        {"mnuSaveProject", [](Document& d, Services& s) { saveProject(d, s); }},
        {"mnuSaveProjectAs", [](Document& d, Services& s) { saveProjectAs(d, s); }},
        {"mnuOpenPoints", openPointsList},
        {"mnuSavePoints", [](Document& d, Services& s) { savePoints(d, s); }},
        {"mnuSavePointsAs", [](Document& d, Services& s) { savePointsCopy(d, s); }},
        {"MnuInit", [](Document& d, Services& s) { showInitialSettings(d, s, false); }},
        {"mnuNotes", openNotes},
        {"mnuExit",
         [](Document& d, Services& s) {
             if (leaveByExit(d, s))
                 s.window.closeWindow();
         }},
        {"mnuRecentClear", clearRecentProjects},
    };
    for (const auto& [name, command] : commands)
        table.add(name, mainCommand(doc, services, command));
    for (int number = 1; number <= recentProjectItems; ++number)
        table.add(indexedName("mnuRecent", number),
                  mainCommand(doc, services,
                              [number](Document& d, Services& s) { openRecentProject(d, s, number); }));
}

} // namespace kg
