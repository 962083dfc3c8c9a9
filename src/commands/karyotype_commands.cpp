#include "commands/karyotype_commands.h"

#include "commands/band_profiles.h"
#include "commands/karyotype_pairing.h"
#include "commands/main_command.h"
#include "commands/project_texts.h"
#include "commands/user_profiles.h"
#include "reports/karyotype_export.h"
#include "storage/project_file.h"
#include "storage/save_file.h"
#include "storage/storage_errors.h"

#include <QFileInfo>

namespace kg {

namespace {

constexpr const char* noProject = "Please load a project file";

void notice(Dialogs& dialogs, const std::string& text)
{
    dialogs.message(programMessage(text, MessageIcon::Exclamation));
}

// A project never saved has no file yet; its name stands for it.
std::string openCellName(const Document& doc)
{
    return doc.set.ProjectHasFile && !doc.set.ProjectPath.empty() ? doc.set.ProjectPath
                                                                  : doc.project.ProjectName;
}

bool namesCsv(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path))
               .suffix()
               .compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
}

} // namespace

CellGrouping openCellGrouping(const Document& doc, const PairingState& pairing)
{
    CellGrouping grouping;
    if (pairing.pairing)
        grouping.pairing = pairing.pairing->groups;
    if (doc.project.ImageOpen)
        grouping.profiles = bandProfiles(doc.view.Bitmap, doc.set);
    return grouping;
}

KaryotypeResult analyseKaryotype(const Document& doc, const std::vector<AddedCell>& added, int ploidy,
                                 const PairingState& pairing)
{
    KaryotypeResult result;
    result.cells.push_back(analyseCell(doc.set, openCellName(doc), ploidy, openCellGrouping(doc, pairing)));
    std::vector<std::string> notes; // the window learns them from refreshKaryotype
    for (const AddedCell& cell : added)
        result.cells.push_back(analyseCell(cell.set, cell.file, ploidy, addedCellGrouping(cell, notes)));
    if (result.cells.size() > 1)
        result.summary = summariseCells(result.cells);
    return result;
}

KaryotypeResult analyseKaryotype(const Document& doc, KaryotypeHost& host)
{
    return analyseKaryotype(doc, host.addedCells(), host.ploidy(), host.pairing());
}

namespace {

// Why the cells cannot be analysed together, empty when they can.
std::string analysisRefusal(const Document& doc, const std::vector<AddedCell>& added, int ploidy,
                            const PairingState& pairing)
{
    try {
        analyseKaryotype(doc, added, ploidy, pairing);
    } catch (const KaryotypeError& error) {
        return error.what();
    }
    return {};
}

} // namespace

void refreshKaryotype(const Document& doc, KaryotypeHost& host)
{
    if (!doc.project.ImageOpen) {
        host.showError(noProject);
        return;
    }
    followPairing(doc, host.pairing());
    host.pairing().addedCellNotes.clear();
    for (const AddedCell& cell : host.addedCells())
        addedCellGrouping(cell, host.pairing().addedCellNotes);
    try {
        host.showResult(analyseKaryotype(doc, host));
    } catch (const KaryotypeError& error) {
        host.showError(error.what());
    }
}

void karyotypeCommand(Document& doc, Services& services)
{
    if (!doc.project.ImageOpen) {
        notice(services.prompts.dialogs, noProject);
        return;
    }
    KaryotypeHost& host = services.window.karyotype();
    refreshKaryotype(doc, host);
    host.showWindow();
}

void addKaryotypeCell(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    FileDialogRequest request;
    request.title = "Add a cell from a project file:";
    request.filter = "Karyo project file (*.kgx)|*.kgx|All files (*.*)|*.*";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.mustExist = true;
    const std::optional<std::string> path = dialogs.openFile(request);
    if (!path || path->empty())
        return;
    KaryotypeHost& host = services.window.karyotype();
    AddedCell cell;
    try {
        cell = AddedCell{*path, readProjectSet(*path)};
    } catch (const FormatError&) {
        notice(dialogs, "This file cannot be read as a project file: " + *path);
        return;
    }
    // Taken in, such a cell would leave the table blank in place of every cell's result.
    const auto refuse = [&](const std::string& reason) {
        notice(dialogs, "The project " + *path + " cannot be added as a cell:\n" + reason);
    };
    const int ploidy = host.ploidy();
    try {
        analyseCell(cell.set, cell.file, ploidy);
    } catch (const KaryotypeError& error) {
        refuse(error.what());
        return;
    }
    std::vector<AddedCell>& added = host.addedCells();
    const bool analysedBefore =
        doc.project.ImageOpen && analysisRefusal(doc, added, ploidy, host.pairing()).empty();
    added.push_back(std::move(cell));
    if (analysedBefore) {
        if (const std::string reason = analysisRefusal(doc, added, ploidy, host.pairing()); !reason.empty()) {
            added.pop_back();
            refuse(reason);
            return;
        }
    }
    refreshKaryotype(doc, host);
}

void removeKaryotypeCell(Document& doc, Services& services)
{
    KaryotypeHost& host = services.window.karyotype();
    std::vector<AddedCell>& added = host.addedCells();
    const std::optional<std::size_t> chosen = host.chosenAddedCell();
    if (!chosen || *chosen >= added.size())
        return;
    added.erase(added.begin() + static_cast<std::ptrdiff_t>(*chosen));
    refreshKaryotype(doc, host);
}

void exportKaryotype(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen) {
        notice(dialogs, noProject);
        return;
    }
    KaryotypeHost& host = services.window.karyotype();
    KaryotypeResult result;
    try {
        result = analyseKaryotype(doc, host);
    } catch (const KaryotypeError& error) {
        notice(dialogs, error.what());
        return;
    }
    FileDialogRequest request;
    request.title = "Choose a folder and enter a name for the karyotype:";
    request.filter = "Workbook (*.xlsx)|*.xlsx|CSV file (*.csv)|*.csv";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.presetName = presetNameOf(doc.project.ProjectName, doc.set.ProjectPath) + " karyotype.xlsx";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = dialogs.saveFile(request);
    if (!path || path->empty())
        return;
    if (namesCsv(*path))
        saveFile(*path, karyotypeCsv(result.cells));
    else
        saveKaryotypeWorkbook(*path, result.cells);
}

void registerKaryotypeCommands(CommandTable& table, Document& doc, Services& services)
{
    table.add("mnuKaryotype", mainCommand(doc, services, karyotypeCommand));
}

} // namespace kg
