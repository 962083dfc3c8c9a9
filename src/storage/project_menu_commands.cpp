#include "project_menu_commands.h"

#include "completion.h"
#include "file_name_of.h"
#include "number_text.h"
#include "point_marking.h"
#include "points_list_commands.h"
#include "project_commands.h"
#include "project_menus.h"
#include "project_texts.h"
#include "report_error.h"
#include "storage_errors.h"
#include "typed_text.h"

namespace kg {

namespace {

const char* const projectFilter = "KG project file (*.kgx)|*.kgx|All files (*.*)|*.*";

MessageAnswer ask(Dialogs& dialogs, const std::string& text, MessageButtons buttons)
{
    return dialogs.message(Message{"Karyographer", text, MessageIcon::Question, buttons});
}

void notice(Dialogs& dialogs, const std::string& text)
{
    dialogs.message(Message{"Karyographer", text, MessageIcon::Exclamation, MessageButtons::Ok});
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
bool trappedSave(ProjectContext& ctx, const std::function<bool()>& save)
{
    bool written = false;
    runTrapped(ctx.measuring.dialogs, "frmMain", [&] { written = save(); });
    return written;
}

// The checks Save and Save As share; false stops the command.
bool readyToSave(ProjectContext& ctx)
{
    MeasuringSet& set = ctx.measuring.set;
    Dialogs& dialogs = ctx.measuring.dialogs;
    if (!ctx.project.ImageOpen) {
        notice(dialogs, "There is nothing to save.");
        return false;
    }
    if (!set.ChromosomeDone) {
        notice(dialogs,
               " You must finish measuring the current\nchromosome before the project can be saved.");
        return false;
    }
    if (set.PointTypeCount >= 1 && set.PointsChanged) {
        if (!dialogs.savePointsListFirst())
            return false;
        // Saving the project without its point types would lose what refers to them.
        if (!savePoints(ctx))
            return false;
    }
    while (set.Magnification <= 0) {
        const std::optional<std::string> answer =
            dialogs.input("Please enter the magnification of this image.", "Karyographer", "");
        if (!answer || answer->empty())
            return false;
        set.Magnification = static_cast<float>(leadingNumber(*answer));
    }
    while (set.SetID.empty()) {
        const std::optional<std::string> answer =
            dialogs.input("Please enter an ID for this set:", "Karyographer", "");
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

bool writeProjectAs(ProjectContext& ctx)
{
    MeasuringSet& set = ctx.measuring.set;
    const std::optional<std::string> path =
        askToSave(ctx.measuring.dialogs, "Choose a folder and enter a name for this project:", projectFilter,
                  ctx.measuring.prefs.ProjectsDir, ctx.project.ProjectName);
    if (!path)
        return false;

    // The project keeps its old file when the new one could not be written.
    const std::string previousPath = set.ProjectPath;
    set.ProjectPath = *path;
    bool written = false;
    try {
        written = writeProject(ctx);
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

bool saveProjectIfWanted(ProjectContext& ctx, const std::string& question, bool finishFirst)
{
    return saveIfWanted(ctx.measuring.dialogs, ctx.measuring.set.ProjectChanged, question,
                        [&ctx, finishFirst] {
                            if (finishFirst && !ctx.measuring.set.ChromosomeDone)
                                finishCommand(ctx.measuring);
                            return saveProject(ctx);
                        });
}

bool savePointsIfWanted(ProjectContext& ctx, const std::string& question)
{
    return saveIfWanted(ctx.measuring.dialogs, ctx.measuring.set.PointsChanged, question,
                        [&ctx] { return savePoints(ctx); });
}

} // namespace

bool saveProject(ProjectContext& ctx)
{
    return trappedSave(ctx, [&ctx] {
        if (!readyToSave(ctx))
            return false;
        if (ctx.measuring.set.ProjectHasFile)
            return writeProject(ctx);
        return readyToSave(ctx) && writeProjectAs(ctx);
    });
}

bool saveProjectAs(ProjectContext& ctx)
{
    return trappedSave(ctx, [&ctx] { return readyToSave(ctx) && writeProjectAs(ctx); });
}

void openProject(ProjectContext& ctx)
{
    if (!saveProjectIfWanted(ctx, "Do you want to save the\ncurrent project?", false))
        return;
    const std::optional<std::string> path = askToOpen(
        ctx.measuring.dialogs, "Open project file:", projectFilter, ctx.measuring.prefs.ProjectsDir);
    if (!path)
        return;
    ctx.project.OpenPath = *path;
    ctx.project.ProjectName = baseNameOf(*path);
    runTrapped(ctx.measuring.dialogs, "frmMain", [&ctx] { readProject(ctx, ctx.project.OpenPath); });
}

void newProject(ProjectContext& ctx)
{
    MeasuringContext& measuring = ctx.measuring;
    MeasuringSet& set = measuring.set;
    Dialogs& dialogs = measuring.dialogs;
    Menus& menus = measuring.menus;

    if (!saveProjectIfWanted(ctx, "Save current project?", false))
        return;
    if (!savePointsIfWanted(ctx, "Save list of defined points?"))
        return;
    if (ctx.project.PointsLoaded) {
        if (ask(dialogs, "Use current point list for new project?", MessageButtons::YesNo) ==
            MessageAnswer::No) {
            clearPointsMenu(measuring);
            menus.setCaption("mnuSavePoints", "Save &Points File (New File)");
            menus.setVisible("mnuSavePoints", false);
        } else {
            for (int k = 1; k <= set.PointTypeCount; ++k)
                setStretchOpen(measuring, k, false);
        }
    }

    const std::optional<std::string> path =
        askToOpen(dialogs, "Select an image file for this project:", "Windows Bitmap (*.bmp)|*.bmp",
                  measuring.prefs.ImagesDir);
    if (!path)
        return;
    // A file that is not a bitmap is refused before anything of the open project changes.
    if (!ctx.host.checkBitmap(*path))
        return;

    set.ImagePath = *path;
    ctx.project.NewProjectPending = true;
    showProjectMenus(menus, true);
    ctx.project.ProjectName = baseNameOf(*path);
    ctx.project.ImageOpen = true;
    menus.setVisible("mnuBlankRevert", true);
    clearProject(ctx);
    if (ctx.project.CommentsAvailable)
        ctx.host.newComments();
    else
        menus.setEnabled("mnuNotes", false);
    ctx.host.loadImage();
}

bool savePoints(ProjectContext& ctx)
{
    const std::string path = ctx.measuring.set.PointsFilePath;
    if (!hasPointsFile(path))
        return savePointsCopy(ctx);
    return trappedSave(ctx, [&ctx, path] { return writePointsList(ctx, path, false); });
}

bool savePointsCopy(ProjectContext& ctx)
{
    const std::optional<std::string> path =
        askToSave(ctx.measuring.dialogs, "Choose a folder and enter a name for this points list:",
                  "Point list (*.pnt)|*.pnt|All Files (*.*)|*.*", ctx.measuring.prefs.PointsDir, "");
    if (!path)
        return false;
    return trappedSave(ctx, [&ctx, &path] { return writePointsList(ctx, *path, true); });
}

void openPointsList(ProjectContext& ctx)
{
    if (!savePointsIfWanted(ctx, "Do you want to save the\npoints list currently in use?"))
        return;
    const std::optional<std::string> path =
        askToOpen(ctx.measuring.dialogs,
                  "Select a points list to open:", "Points list (*.pnt)|*.pnt|All Files (*.*)|*.*",
                  ctx.measuring.prefs.PointsDir);
    if (!path)
        return;
    runTrapped(ctx.measuring.dialogs, "frmMain", [&ctx, &path] {
        if (readPointsList(ctx, *path)) {
            ctx.measuring.set.PointsFilePath = *path;
            ctx.measuring.menus.setCaption("mnuSavePoints", savePointsCaption(*path));
        }
    });
}

void showInitialSettings(ProjectContext& ctx, bool modal)
{
    const MeasuringSet& set = ctx.measuring.set;
    ctx.measuring.dialogs.initialSettings(
        InitialSettingsValues{set.SetID, set.Magnification}, ctx.project.ProjectName, modal,
        [&ctx](const InitialSettingsValues& values) { applyInitialSettings(ctx, values); });
}

void applyInitialSettings(ProjectContext& ctx, const InitialSettingsValues& values)
{
    MeasuringSet& set = ctx.measuring.set;
    // A changed set ID or magnification is unsaved work like any other.
    if (values.setId != set.SetID || values.magnification != set.Magnification)
        set.ProjectChanged = true;
    set.SetID = values.setId;
    set.Magnification = values.magnification;
    StatusBar& status = ctx.measuring.status;
    status.setText(1, "Project: (Not saved)   ");
    status.setText(2, setIdPanelText(set.SetID));
    status.setText(3, magnificationPanelText(set.Magnification, ctx.measuring.view.zoomFactor(),
                                             ctx.host.zoomCaption()));
}

bool confirmLeaving(ProjectContext& ctx)
{
    return saveProjectIfWanted(ctx, "Save project?", true) &&
           savePointsIfWanted(ctx, "Save list of defined points?");
}

} // namespace kg
