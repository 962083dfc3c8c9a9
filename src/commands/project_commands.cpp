#include "commands/project_commands.h"

#include "commands/calibration.h"
#include "commands/engine.h"
#include "commands/file_messages.h"
#include "commands/image_acceptance.h"
#include "commands/points_list_commands.h"
#include "commands/project_menu_commands.h"
#include "commands/project_menus.h"
#include "commands/project_texts.h"
#include "commands/proposal_commands.h"
#include "commands/recent_projects.h"
#include "commands/repaint.h"
#include "model/completion.h"
#include "model/measuring_texts.h"
#include "model/point_marking.h"
#include "storage/file_bytes.h"
#include "storage/project_file.h"
#include "storage/save_file.h"
#include "storage/storage_errors.h"
#include "view/image_loading.h"

#include <QDir>
#include <QFileInfo>

namespace kg {

namespace {

// The hourglass for the length of a command, however it ends.
class BusyPointer {
public:
    explicit BusyPointer(HostWindow& window) : m_window(window)
    {
        m_window.setPointer(ViewPointer::Hourglass);
    }
    ~BusyPointer() { m_window.setPointer(ViewPointer::CursorStyle); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    HostWindow& m_window;
};

bool fileExists(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isFile();
}

// Asks the user for a file that is not where the project says until one is found;
// false when the user gives up.
bool locate(ProjectPrompts& prompts, std::string& path)
{
    while (!fileExists(path)) {
        std::optional<std::string> found = prompts.locateMissingFile(path);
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

// A project that could not be read leaves none open: no hidden picture with the panels
// and menus of the one before, which could be neither seen nor saved.
void closeUnreadProject(Document& doc, Services& services)
{
    clearProject(doc, services);
    hideProjectMenus(services.menus, services.status);
    doc.project.ImageOpen = false;
}

} // namespace

void clearProject(Document& doc, Services& services)
{
    MeasuringSet& set = doc.set;
    // An abandoned stretch must not make the next point of its type close it.
    Engine engine(doc, services);
    for (int type = 1; type <= limits::maxPointTypes; ++type) {
        if (set.StretchOpen[static_cast<std::size_t>(type)])
            setStretchOpen(engine.context(), type, false);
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
    doc.deletion.reset();
    doc.view.HScrollOn = false;
    doc.view.VScrollOn = false;
    doc.textPlacement.AddTextArmed = false;
    // A calibration begun on the image before must not take the next project's clicks.
    abandonCalibration(doc, services);
    // Proposals and the image made ready for them belong to the project that is closing.
    endProposals(doc, services);
    doc.proposals.finder.reset();
    services.status.setText(4, "");
}

void loadProjectImage(Document& doc, Services& services, LoadedImage image)
{
    notePages(services, image);
    loadImageIntoView(std::move(image), doc.set.ImagePath, doc.view, doc.set);
    services.window.showPicture(true);
    repaint(doc, services);
    services.window.closeComments();
    doc.showProjectComments();
    if (doc.project.NewProjectPending)
        showInitialSettings(doc, services, true);
    doc.project.NewProjectPending = false;
    doc.set.Ranked = false;
    Engine engine(doc, services);
    prepareChromosome(engine.context());
    // Only now are the finished chromosomes counted, so their lengths can be written.
    if (doc.view.Overlays.ShowLengths)
        repaint(doc, services);
}

void readProject(Document& doc, Services& services, const std::string& path)
{
    MeasuringSet& set = doc.set;
    Dialogs& dialogs = services.prompts.dialogs;
    Menus& menus = services.menus;
    BusyPointer busy(services.window);
    services.window.showPicture(false);
    clearProject(doc, services);
    set.ProjectPath = path;

    ProjectFile file;
    {
        try {
            const std::string bytes = readOwnFile(path, projectFormat::magic, projectFormat::largestFile);
            if (projectVersionOf(bytes) == ProjectVersion::Old)
                dialogs.message(oldProjectFormatMessage());
            file = decodeProject(bytes, doc.project.CommentsAvailable);
        } catch (const FormatError&) {
            dialogs.message(problemsOpeningFileMessage());
            closeUnreadProject(doc, services);
            return;
        }
    }
    if (doc.project.CommentsAvailable)
        doc.project.Comments = std::move(file.Comments);
    else
        menus.setEnabled("mnuNotes", false);
    applyProjectFile(std::move(file), set);

    const bool usesPointsFile = hasPointsFile(set.PointsFilePath);
    resolveFromProjectFolder(set.ImagePath, path);
    if (usesPointsFile)
        resolveFromProjectFolder(set.PointsFilePath, path);
    ProjectPrompts& prompts = services.prompts.project;
    if (!locate(prompts, set.ImagePath) || (usesPointsFile && !locate(prompts, set.PointsFilePath))) {
        closeUnreadProject(doc, services);
        return;
    }
    std::optional<LoadedImage> image = decodeProjectImage(services, set.ImagePath);
    if (!image) {
        closeUnreadProject(doc, services);
        return;
    }
    // A list the reader refused keeps no path: saving the points must never write a
    // points list over a file that is not one, or over one of a newer version.
    if (usesPointsFile && readPointsList(doc, services, set.PointsFilePath)) {
        menus.setCaption("mnuSavePoints", savePointsCaption(set.PointsFilePath));
        menus.setVisible("mnuOpenPoints", false);
    } else {
        if (usesPointsFile)
            set.PointsFilePath.clear();
        menus.setVisible("mnuSavePoints", false);
        menus.setVisible("mnuOpenPoints", true);
    }

    showProjectMenus(menus, doc.project.NewProjectPending);
    doc.project.ImageOpen = true;
    doc.project.NewProjectPending = false;
    set.ProjectHasFile = true;
    doc.project.ResolutionOrigin = ResolutionSource::ProjectFile;
    loadProjectImage(doc, services, std::move(*image));

    StatusBar& status = services.status;
    status.setText(1, projectPanelText(set.ProjectPath));
    status.setText(2, setIdPanelText(set.SetID));
    status.setText(3, magnificationPanelText(set.Magnification, doc.view.ZoomFactor, doc.view.ZoomCaption));
    status.setText(4, currentChromosomeText(set.ChromosomeNumber - 1, set.ChromosomeCount - 1));
    rememberProject(doc, services, path);
}

bool writeProject(Document& doc, Services& services)
{
    MeasuringSet& set = doc.set;
    BusyPointer busy(services.window);
    if (set.SetID.empty())
        set.SetID = projectFormat::none;
    if (set.PointsFilePath.empty())
        set.PointsFilePath = projectFormat::none;
    compactMarks(set);

    std::string bytes;
    try {
        bytes = encodeProject(set, doc.project.CommentsAvailable ? &doc.project.Comments : nullptr);
    } catch (const SaveRefusedError& error) {
        services.prompts.dialogs.message(programMessage(error.what(), MessageIcon::Exclamation));
        return false;
    }
    saveFile(set.ProjectPath, bytes);

    set.ProjectHasFile = true;
    set.ProjectChanged = false;
    services.status.setText(1, projectPanelText(set.ProjectPath));
    rememberProject(doc, services, set.ProjectPath);
    return true;
}

} // namespace kg
