#include "project_commands.h"

#include "file_bytes.h"
#include "measuring_texts.h"
#include "point_marking.h"
#include "points_list_commands.h"
#include "project_file.h"
#include "project_menus.h"
#include "project_texts.h"
#include "save_file.h"
#include "storage_errors.h"

#include <QDir>
#include <QFileInfo>

namespace kg {

namespace {

// The hourglass for the length of a command, however it ends.
class BusyPointer {
public:
    explicit BusyPointer(ProjectHost& host) : m_host(host) { m_host.setBusy(true); }
    ~BusyPointer() { m_host.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    ProjectHost& m_host;
};

bool fileExists(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isFile();
}

// Asks the user for a file that is not where the project says until one is found;
// false when the user gives up.
bool locate(Dialogs& dialogs, std::string& path)
{
    while (!fileExists(path)) {
        std::optional<std::string> found = dialogs.locateMissingFile(path);
        if (!found)
            return false;
        path = std::move(*found);
    }
    return true;
}

// A path that a project file gives relative to nothing is taken from the project's own
// folder, so a project can travel together with its files. Paths written on Windows
// ("C:\cells\a.bmp") are not relative.
void resolveFromProjectFolder(std::string& path, const std::string& projectPath)
{
    const QString relative = QString::fromStdString(path);
    const bool windowsPath = relative.contains('\\') || (relative.size() > 1 && relative[1] == ':');
    if (relative.isEmpty() || windowsPath || QDir::isAbsolutePath(relative))
        return;
    path = QFileInfo(QString::fromStdString(projectPath)).dir().filePath(relative).toStdString();
}

} // namespace

void clearProject(ProjectContext& ctx)
{
    MeasuringSet& set = ctx.measuring.set;
    // An abandoned stretch must not make the next point of its type close it.
    for (int type = 1; type <= limits::maxPointTypes; ++type) {
        if (set.StretchOpen[static_cast<std::size_t>(type)])
            setStretchOpen(ctx.measuring, type, false);
    }
    set.CurrentSegmentType = 0;
    set.SetFull = false;
    set.ProjectChanged = false;
    set.TraceEventCount = 0;
    set.Remeasuring = false;
    set.RemeasureFinished = false;
    set.ChromosomeCount = 0;
    set.RestartingCurrent = false;
    set.ChromosomeNumber = 0;
    set.ChromosomeDone = false;
    set.ProjectHasFile = false;
    set.Magnification = -1.0f;
    set.SetID.clear();
    set.ProjectPath.clear();
    set.clearMarks();
    set.TextNotes.clear();
    ctx.host.clearViewFlags();
    ctx.measuring.status.setText(4, "");
}

void readProject(ProjectContext& ctx, const std::string& path)
{
    MeasuringSet& set = ctx.measuring.set;
    Dialogs& dialogs = ctx.measuring.dialogs;
    Menus& menus = ctx.measuring.menus;
    BusyPointer busy(ctx.host);
    ctx.host.hideImage();
    clearProject(ctx);
    set.ProjectPath = path;

    ProjectFile file;
    {
        const std::string bytes = readFileBytes(path);
        try {
            if (projectVersionOf(bytes) == ProjectVersion::Old)
                dialogs.message(oldProjectFormatMessage());
            file = decodeProject(bytes, ctx.project.CommentsAvailable);
        } catch (const FormatError& error) {
            dialogs.message(error.message());
            return;
        }
    }
    if (ctx.project.CommentsAvailable)
        ctx.project.Comments = std::move(file.Comments);
    else
        menus.setEnabled("mnuNotes", false);
    applyProjectFile(std::move(file), set);

    const bool usesPointsFile = hasPointsFile(set.PointsFilePath);
    resolveFromProjectFolder(set.ImagePath, path);
    if (usesPointsFile)
        resolveFromProjectFolder(set.PointsFilePath, path);
    if (!locate(dialogs, set.ImagePath) || (usesPointsFile && !locate(dialogs, set.PointsFilePath))) {
        clearProject(ctx);
        hideProjectMenus(menus, ctx.measuring.status);
        return;
    }
    if (usesPointsFile) {
        readPointsList(ctx, set.PointsFilePath);
        menus.setCaption("mnuSavePoints", savePointsCaption(set.PointsFilePath));
        menus.setVisible("mnuOpenPoints", false);
    } else {
        menus.setVisible("mnuSavePoints", false);
        menus.setVisible("mnuOpenPoints", true);
    }

    showProjectMenus(menus, ctx.project.NewProjectPending);
    ctx.project.ImageOpen = true;
    ctx.project.NewProjectPending = false;
    set.ProjectHasFile = true;
    ctx.host.loadImage();

    StatusBar& status = ctx.measuring.status;
    status.setText(1, projectPanelText(set.ProjectPath));
    status.setText(2, setIdPanelText(set.SetID));
    status.setText(3, magnificationPanelText(set.Magnification, ctx.measuring.view.zoomFactor(),
                                             ctx.host.zoomCaption()));
    status.setText(4, currentChromosomeText(set.ChromosomeNumber - 1, set.ChromosomeCount - 1));
}

bool writeProject(ProjectContext& ctx)
{
    MeasuringSet& set = ctx.measuring.set;
    BusyPointer busy(ctx.host);
    if (set.SetID.empty())
        set.SetID = projectFormat::none;
    if (set.PointsFilePath.empty())
        set.PointsFilePath = projectFormat::none;
    compactMarks(set);

    std::string bytes;
    try {
        bytes = encodeProject(set, ctx.project.CommentsAvailable ? &ctx.project.Comments : nullptr);
    } catch (const SaveRefusedError& error) {
        ctx.measuring.dialogs.message(
            Message{"Karyographer", error.what(), MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    saveFile(set.ProjectPath, bytes);

    set.ProjectHasFile = true;
    set.ProjectChanged = false;
    ctx.measuring.status.setText(1, projectPanelText(set.ProjectPath));
    return true;
}

} // namespace kg
