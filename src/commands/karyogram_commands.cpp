#include "commands/karyogram_commands.h"

#include "commands/karyotype_pairing.h"
#include "commands/main_command.h"
#include "commands/project_texts.h"
#include "commands/user_profiles.h"
#include "figures/karyogram_file.h"

namespace kg {

namespace {

constexpr const char* noProject = "Please load a project file";

void notice(Dialogs& dialogs, const std::string& text)
{
    dialogs.message(programMessage(text, MessageIcon::Exclamation));
}

} // namespace

KaryogramLayout karyogramLayout(const Document& doc, const KaryogramChoices& choices,
                                KaryotypeHost& karyotype, Karyogram* made)
{
    followPairing(doc, karyotype.pairing());
    CellGrouping grouping;
    if (karyotype.pairing().pairing)
        grouping.pairing = karyotype.pairing().pairing->groups;
    const CellKaryotype cell = analyseCell(doc.set, doc.project.ProjectName, karyotype.ploidy(), grouping);
    KaryogramSettings settings;
    settings.stripWidth = choices.stripWidth;
    settings.maskBackground = choices.maskBackground;
    settings.maskThreshold = choices.maskThreshold;
    Karyogram karyogram = makeKaryogram(doc.view.Bitmap, doc.view.Lookup, doc.set, cell, settings);
    KaryogramLayout layout =
        layoutKaryogram(karyogram, choices.rowWidth ? *choices.rowWidth : defaultRowWidth(karyogram));
    if (made != nullptr)
        *made = std::move(karyogram);
    return layout;
}

void refreshKaryogram(const Document& doc, KaryogramHost& host, KaryotypeHost& karyotype)
{
    if (!doc.project.ImageOpen) {
        host.showError(noProject);
        return;
    }
    const KaryogramChoices choices = host.choices();
    try {
        Karyogram karyogram;
        const KaryogramLayout layout = karyogramLayout(doc, choices, karyotype, &karyogram);
        host.showKaryogram(karyogram, layout,
                           choices.rowWidth ? *choices.rowWidth : defaultRowWidth(karyogram));
    } catch (const KaryotypeError& error) {
        host.showError(error.what());
    }
}

void karyogramCommand(Document& doc, Services& services)
{
    if (!doc.project.ImageOpen) {
        notice(services.prompts.dialogs, noProject);
        return;
    }
    KaryogramHost& host = services.window.karyogram();
    refreshKaryogram(doc, host, services.window.karyotype());
    host.showWindow();
}

void saveKaryogram(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen) {
        notice(dialogs, noProject);
        return;
    }
    KaryogramLayout layout;
    try {
        layout = karyogramLayout(doc, services.window.karyogram().choices(), services.window.karyotype());
    } catch (const KaryotypeError& error) {
        notice(dialogs, error.what());
        return;
    }
    FileDialogRequest request;
    request.title = "Choose a folder and enter a name for the karyogram:";
    request.filter =
        "PNG image (*.png)|*.png|TIFF image (*.tif;*.tiff)|*.tif;*.tiff|SVG drawing (*.svg)|*.svg|"
        "PDF document (*.pdf)|*.pdf";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.presetName = presetNameOf(doc.project.ProjectName, doc.set.ProjectPath) + " karyogram.png";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = dialogs.saveFile(request);
    if (!path || path->empty())
        return;
    const std::optional<FigureFormat> format = karyogramFormatOf(*path);
    if (!format) {
        notice(dialogs,
               "A karyogram is saved as PNG, TIFF, SVG or PDF: give the name one of the endings .png, "
               ".tif, .svg or .pdf.");
        return;
    }
    writeKaryogram(*path, *format, layout, doc.set.ImageResolution,
                   "Karyogram of " + (doc.set.SetID.empty() ? doc.project.ProjectName : doc.set.SetID));
}

void registerKaryogramCommands(CommandTable& table, Document& doc, Services& services)
{
    table.add("mnuKaryogram", mainCommand(doc, services, karyogramCommand));
}

} // namespace kg
