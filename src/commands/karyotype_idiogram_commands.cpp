#include "commands/karyotype_idiogram_commands.h"

#include "commands/karyotype_commands.h"
#include "commands/karyotype_pairing.h"
#include "commands/project_texts.h"
#include "commands/user_profiles.h"
#include "figures/figure_output.h"
#include "figures/karyotype_idiogram_painting.h"
#include "storage/project_file.h"
#include "storage/storage_errors.h"

#include <QFileInfo>
#include <list>

namespace kg {

namespace {

constexpr const char* noProject = "Please load a project file";
constexpr double imageDpi = 300;

void notice(Dialogs& dialogs, const std::string& text)
{
    dialogs.message(programMessage(text, MessageIcon::Exclamation));
}

std::string labelOf(const MeasuringSet& set, const std::string& fallback)
{
    return set.SetID.empty() ? fallback : set.SetID;
}

std::string baseName(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString();
}

// A project read beside the open one has no point types of its own; where it names the open
// project's points list, its marks are of the open project's types.
const MeasuringSet* typesOf(const MeasuringSet& cell, const Document& doc)
{
    return cell.PointTypeCount == 0 && cell.PointsFilePath == doc.set.PointsFilePath ? &doc.set : nullptr;
}

// The analyses of an added karyotype's cells, beside the sets they point into.
IdiogramKaryotype addedRow(const Document& doc, const AddedKaryotype& added, int ploidy, bool relative,
                           std::list<CellKaryotype>& analyses)
{
    std::vector<IdiogramCell> cells;
    std::vector<std::string> unfitGroupsFiles; // the karyotype window names them for its own cells
    for (const AddedCell& cell : added.cells) {
        analyses.push_back(
            analyseCell(cell.set, cell.file, ploidy, addedCellGrouping(cell, unfitGroupsFiles)));
        cells.push_back({&cell.set, &analyses.back(), typesOf(cell.set, doc)});
    }
    return idiogramKaryotype(cells, {}, relative, added.label);
}

} // namespace

std::vector<IdiogramKaryotype> karyotypeIdiogramRows(const Document& doc, KaryotypeHost& karyotype,
                                                     KaryotypeIdiogramHost& host)
{
    const std::vector<AddedCell>& addedCells = karyotype.addedCells();
    const KaryotypeResult result = analyseKaryotype(doc, karyotype);
    std::vector<IdiogramCell> cells{{&doc.set, &result.cells.front()}};
    for (std::size_t i = 0; i < addedCells.size(); ++i)
        cells.push_back({&addedCells[i].set, &result.cells[i + 1], typesOf(addedCells[i].set, doc)});
    std::vector<IdiogramKaryotype> rows;
    rows.push_back(
        idiogramKaryotype(cells, host.groupOrder(), host.relative(),
                          labelOf(doc.set, presetNameOf(doc.project.ProjectName, doc.set.ProjectPath))));
    std::list<CellKaryotype> analyses;
    for (const AddedKaryotype& added : host.addedKaryotypes())
        rows.push_back(addedRow(doc, added, karyotype.ploidy(), host.relative(), analyses));
    return rows;
}

void refreshKaryotypeIdiogram(const Document& doc, Services& services, KaryotypeIdiogramHost& host)
{
    if (!doc.project.ImageOpen) {
        host.showError(noProject);
        return;
    }
    try {
        host.showFigure(layoutKaryotypeIdiogram(karyotypeIdiogramRows(doc, services.window.karyotype(), host),
                                                host.title()));
    } catch (const KaryotypeError& error) {
        host.showError(error.what());
    }
}

void karyotypeIdiogramCommand(Document& doc, Services& services, KaryotypeIdiogramHost& host,
                              std::vector<std::size_t> order)
{
    if (!doc.project.ImageOpen) {
        notice(services.prompts.dialogs, noProject);
        return;
    }
    host.groupOrder() = std::move(order);
    refreshKaryotypeIdiogram(doc, services, host);
    host.showWindow();
}

void addIdiogramKaryotype(Document& doc, Services& services, KaryotypeIdiogramHost& host)
{
    Dialogs& dialogs = services.prompts.dialogs;
    AddedKaryotype added;
    FileDialogRequest request;
    request.filter = "Karyo project file (*.kgx)|*.kgx|All files (*.*)|*.*";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.mustExist = true;
    const int ploidy = services.window.karyotype().ploidy();
    for (;;) {
        request.title = added.cells.empty() ? "Add a karyotype: the project file of its first cell:"
                                            : "Add another cell to this karyotype (Cancel when done):";
        const std::optional<std::string> path = dialogs.openFile(request);
        if (!path || path->empty())
            break;
        AddedCell cell;
        try {
            cell = AddedCell{*path, readProjectSet(*path)};
            analyseCell(cell.set, cell.file, ploidy);
        } catch (const FormatError&) {
            notice(dialogs, "This file cannot be read as a project file: " + *path);
            continue;
        } catch (const KaryotypeError& error) {
            notice(dialogs, "The project " + *path + " cannot be added as a cell:\n" + error.what());
            continue;
        }
        added.cells.push_back(std::move(cell));
    }
    if (added.cells.empty())
        return;
    const std::string suggested = labelOf(added.cells.front().set, baseName(added.cells.front().file));
    added.label =
        dialogs.input("Name of this karyotype in the figure:", programTitle, suggested).value_or(suggested);
    if (added.label.empty())
        added.label = suggested;
    // Cells of different group counts cannot make one row; the row is refused whole.
    try {
        std::list<CellKaryotype> analyses;
        addedRow(doc, added, ploidy, host.relative(), analyses);
    } catch (const KaryotypeError& error) {
        notice(dialogs, "This karyotype cannot be added:\n" + std::string(error.what()));
        return;
    }
    host.addedKaryotypes().push_back(std::move(added));
    refreshKaryotypeIdiogram(doc, services, host);
}

void removeIdiogramKaryotype(Document& doc, Services& services, KaryotypeIdiogramHost& host)
{
    std::vector<AddedKaryotype>& added = host.addedKaryotypes();
    const std::optional<std::size_t> chosen = host.chosenAddedKaryotype();
    if (!chosen || *chosen >= added.size())
        return;
    added.erase(added.begin() + static_cast<std::ptrdiff_t>(*chosen));
    refreshKaryotypeIdiogram(doc, services, host);
}

void saveKaryotypeIdiogram(Document& doc, Services& services, KaryotypeIdiogramHost& host)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen) {
        notice(dialogs, noProject);
        return;
    }
    std::vector<IdiogramKaryotype> rows;
    try {
        rows = karyotypeIdiogramRows(doc, services.window.karyotype(), host);
    } catch (const KaryotypeError& error) {
        notice(dialogs, error.what());
        return;
    }
    FileDialogRequest request;
    request.title = "Choose a folder and enter a name for the karyotype idiogram:";
    request.filter = "PDF document (*.pdf)|*.pdf|SVG drawing (*.svg)|*.svg|PNG image, 300 dpi (*.png)|*.png|"
                     "TIFF image, 300 dpi (*.tif)|*.tif";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.presetName = presetNameOf(doc.project.ProjectName, doc.set.ProjectPath) + " idiogram.pdf";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = dialogs.saveFile(request);
    if (!path || path->empty())
        return;
    const std::optional<FigureFormat> format = figureFormatOf(*path);
    if (!format) {
        notice(dialogs, "Please end the name in .pdf, .svg, .png or .tif: " + *path);
        return;
    }
    const std::string title = host.title();
    writeKaryotypeIdiogram(*path, *format, layoutKaryotypeIdiogram(rows, title), imageDpi,
                           title.empty() ? "Karyotype idiogram" : title);
}

} // namespace kg
