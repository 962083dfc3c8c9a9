#include "commands/idiogram_commands.h"

#include "commands/main_command.h"
#include "commands/project_commands.h"
#include "commands/project_menu_commands.h"
#include "commands/report_error.h"
#include "commands/typed_text.h"
#include "commands/user_profiles.h"
#include "figures/idiogram_picture_file.h"
#include "idiogram/idiogram_drawing.h"
#include "model/number_text.h"
#include "platform/app_error.h"
#include "storage/batch_file.h"
#include "storage/project_file.h"
#include "storage/storage_errors.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kg {

namespace {

constexpr double comparedBarLength = 500;

void notice(Dialogs& dialogs, const std::string& text)
{
    dialogs.message(programMessage(text, MessageIcon::Exclamation));
}

// Whether `path` became the open project.
bool openedAsProject(Document& doc, Services& services, const std::string& path)
{
    runTrapped(services.prompts, "frmMain", [&] { readProject(doc, services, path); });
    return doc.project.ImageOpen && doc.set.ProjectHasFile && doc.set.ProjectPath == path;
}

std::optional<std::string> askForProject(Document& doc, Services& services)
{
    FileDialogRequest request;
    request.title = "Open project file:";
    request.filter = "Karyo project file (*.kgx)|*.kgx|All files (*.*)|*.*";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.mustExist = true;
    std::optional<std::string> path = services.prompts.dialogs.openFile(request);
    if (path && path->empty())
        return std::nullopt;
    return path;
}

// The comparison loop: chromosome after chromosome from the open project, and on to other
// projects until the user is finished.
void compare(Document& doc, Services& services, IdiogramHost& host)
{
    std::string firstPointsList = doc.set.PointsFilePath;
    for (;;) {
        const ChromosomeChoice choice =
            services.prompts.idiograms.selectChromosome(doc.set.finishedChromosomes());
        if (choice.kind == ChromosomeChoice::Kind::Finished) {
            host.showWindow();
            return;
        }
        if (choice.kind == ChromosomeChoice::Kind::Draw) {
            drawComparedChromosome(host, doc.set, doc.prefs.EuColor, choice.chromosome);
            continue;
        }
        // Another project replaces the open one, which must not lose its work.
        if (!saveBeforeReplacing(doc, services))
            return;
        for (;;) {
            const std::optional<std::string> path = askForProject(doc, services);
            if (!path)
                return;
            if (!openedAsProject(doc, services, *path))
                continue;
            if (firstPointsList == projectFormat::none || firstPointsList.empty())
                firstPointsList = doc.set.PointsFilePath;
            if (doc.set.PointsFilePath == firstPointsList)
                break;
            const MessageAnswer answer = services.prompts.dialogs.message(
                programMessage("The points definition list of this\nproject is not the same as that of\n"
                               "other projects in this drawing.  A\ncomparison may be difficult to make.",
                               MessageIcon::None, MessageButtons::OkCancel));
            if (answer == MessageAnswer::Ok)
                break;
        }
    }
}

// The lines of a batch that could not be drawn, told together once the rest is drawn; a long
// list is cut short so that the message still fits a screen.
void tellBadBatchLines(Dialogs& dialogs, const std::string& batchPath, std::vector<BatchProblem> lines)
{
    constexpr std::size_t listed = 20;
    if (lines.empty())
        return;
    std::stable_sort(lines.begin(), lines.end(),
                     [](const BatchProblem& a, const BatchProblem& b) { return a.line < b.line; });
    std::string text = "These lines of the batch file " + batchPath + " could not be drawn:";
    for (std::size_t i = 0; i < std::min(lines.size(), listed); ++i)
        text += "\nLine" + signedText(lines[i].line) + ": " + lines[i].text;
    if (lines.size() > listed)
        text += "\n... and" + signedText(static_cast<long long>(lines.size() - listed)) + " more.";
    notice(dialogs, text);
}

} // namespace

std::optional<int> chosenChromosome(const std::string& text, int finished)
{
    const std::optional<double> value = userTypedNumber(text);
    if (!value || !(*value >= 1) || *value > finished)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(*value)); // halves to even
}

void drawComparedChromosome(IdiogramHost& host, const MeasuringSet& set, Color euColor, int chromosome)
{
    const double setLength = set.Chromosomes[static_cast<std::size_t>(chromosome)].TotalLength;
    drawChromosomeInWindow(host, set, euColor, chromosome, comparedBarLength, setLength);
}

void drawCommand(Document& doc, Services& services)
{
    if (!doc.project.ImageOpen) {
        notice(services.prompts.dialogs, "Please load a project file");
        return;
    }
    const std::optional<DrawingChoice> choice = services.prompts.idiograms.chooseDrawing();
    if (!choice)
        return;
    IdiogramHost& host = services.window.idiograms();
    services.window.setIdiogramComparison(!choice->wholeProject);
    drawIdiogramScale(host.surface());
    if (choice->wholeProject)
        drawCurrentSet(host, doc.set, doc.prefs.EuColor, choice->sortByRank);
    else
        compare(doc, services, host);
}

void drawBatch(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    FileDialogRequest request;
    request.title = "Open batch file:";
    request.filter = "Text file (*.txt)|*.txt|All files (*.*)|*.*";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.mustExist = true;
    const std::optional<std::string> path = dialogs.openFile(request);
    if (!path || path->empty())
        return;
    BatchFile batch;
    try {
        batch = parseBatchFile(readBatchFile(*path));
    } catch (const AppError& error) {
        notice(dialogs, error.what());
        return;
    }
    // Each entry makes its project the open one, which must not lose its work.
    if (!batch.entries.empty() && !saveBeforeReplacing(doc, services))
        return;
    std::vector<BatchProblem> badLines = batch.problems;

    IdiogramHost& host = services.window.idiograms();
    services.window.setIdiogramComparison(true);
    drawIdiogramScale(host.surface());
    const std::string projectsDir = startFolder(doc.prefs.ProjectsDir);
    for (const BatchEntry& entry : batch.entries) {
        const BatchProjectPlace place = findBatchProject(entry.project, projectsDir, *path);
        if (place.path.empty()) {
            badLines.push_back({entry.line, "the project " + entry.project + " was not found (" +
                                                place.lookedText() + ")."});
            continue;
        }
        if (!openedAsProject(doc, services, place.path)) {
            badLines.push_back(
                {entry.line, "the project " + entry.project + " (" + place.path + ") could not be read."});
            continue;
        }
        const int finished = doc.set.finishedChromosomes();
        for (const int chromosome : entry.chromosomes) {
            if (chromosome < 1 || chromosome > finished) {
                badLines.push_back({entry.line, "project " + entry.project + " has no chromosome" +
                                                    signedText(chromosome) + " (it has" +
                                                    signedText(finished) + ")."});
                continue;
            }
            drawComparedChromosome(host, doc.set, doc.prefs.EuColor, chromosome);
        }
    }
    host.showWindow();
    tellBadBatchLines(dialogs, *path, std::move(badLines));
}

std::optional<std::string> saveIdiogramAs(Document& doc, Services& services, const RecordedPicture& picture)
{
    FileDialogRequest request;
    request.title = "Choose a folder and enter a name for this idiogram:";
    request.filter = "Windows bitmap file (*.bmp)|*.bmp|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf|"
                     "PNG image (*.png)|*.png|All files (*.*)|*.*";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.presetName = doc.project.ProjectName;
    request.confirmOverwrite = true;
    std::optional<std::string> path = services.prompts.dialogs.saveFile(request);
    if (!path || path->empty())
        return std::nullopt;
    writeIdiogramPicture(*path, picture);
    return path;
}

std::optional<std::string> saveIdiogram(Document& doc, Services& services, const RecordedPicture& picture,
                                        const std::string& savedAs)
{
    if (savedAs.empty())
        return saveIdiogramAs(doc, services, picture);
    writeIdiogramPicture(savedAs, picture);
    return savedAs;
}

void registerIdiogramCommands(CommandTable& table, Document& doc, Services& services)
{
    table.add("mnuDraw", mainCommand(doc, services, drawCommand));
    table.add("mnuDrawBatch", mainCommand(doc, services, drawBatch));
}

} // namespace kg
