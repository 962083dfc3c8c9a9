#include "commands/data_commands.h"

#include "commands/data_dialog_session.h"
#include "commands/magnification_prompt.h"
#include "commands/main_command.h"
#include "commands/project_texts.h"
#include "commands/user_profiles.h"
#include "model/micrometre_scale.h"
#include "model/ranking.h"
#include "reports/report_writer.h"
#include "reports/xlsx_sink.h"

namespace kg {

namespace {

// The checks before the dialog; false stops the command.
bool readyForData(Document& doc, Services& services)
{
    MeasuringSet& set = doc.set;
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen || set.finishedChromosomes() < 1) {
        dialogs.message(programMessage("There are no data to show.", MessageIcon::Critical));
        return false;
    }
    if (!set.ChromosomeDone) {
        dialogs.message(programMessage(" You must finish measuring the current\n"
                                       "chromosome before data can be displayed.",
                                       MessageIcon::Exclamation));
        return false;
    }
    if (!askForMagnification(dialogs, set))
        return false;
    if (const std::string missing = missingMicrometreScale(set); !missing.empty()) {
        const MessageAnswer answer = dialogs.message(programMessage(
            missing +
                "\nThe lengths cannot be converted to micrometres: the report shows them as errors until "
                "the magnification and the image resolution are entered in its cells Mag (B4) and "
                "ImageRes (B5).",
            MessageIcon::Exclamation, MessageButtons::ContinueCancel));
        if (answer != MessageAnswer::Ok)
            return false;
    }
    if (set.SetID.empty()) {
        const std::optional<std::string> answer =
            dialogs.input("Please enter an ID for this set:", programTitle, "");
        if (!answer || answer->empty())
            return false;
        set.SetID = *answer;
    }
    if (!set.Ranked)
        rankChromosomes(set);
    return true;
}

} // namespace

void writeDataReport(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    FileDialogRequest request;
    request.title = "Save the report as:";
    request.filter = "Workbook (*.xlsx)|*.xlsx";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.presetName = presetNameOf(doc.project.ProjectName, doc.set.ProjectPath) + " report.xlsx";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = dialogs.saveFile(request);
    if (!path || path->empty())
        return;

    XlsxSink workbook;
    const ReportOutcome outcome = writeReport(doc.set, doc.reportSelection.selection(), workbook);
    if (!outcome.complete)
        dialogs.message(dataErrorMessage(outcome.errorChromosome));
    // What was written stays, as in a sheet the report stopped on.
    workbook.save(*path);
    if (!services.window.openInDesktop(*path))
        dialogs.message(programMessage("The report was saved as\n" + *path +
                                           "\nbut no spreadsheet program could be started to open it.",
                                       MessageIcon::Information));
}

void showData(Document& doc, Services& services)
{
    if (!readyForData(doc, services))
        return;
    DataDialogSession session(doc, services);
    if (services.prompts.reports.showDataDialog(session))
        writeDataReport(doc, services);
}

void registerReportCommands(CommandTable& table, Document& doc, Services& services)
{
    table.add("mnuData", mainCommand(doc, services, showData));
}

} // namespace kg
