#include "commands/measurement_commands.h"

#include "commands/main_command.h"
#include "commands/project_texts.h"
#include "commands/user_profiles.h"
#include "reports/measurement_text.h"
#include "storage/save_file.h"

namespace kg {

namespace {

constexpr const char* noProject = "Please load a project file";

} // namespace

void refreshMeasurements(const Document& doc, MeasurementsHost& host)
{
    host.showTable(doc.project.ImageOpen ? measurementTable(doc.set) : MeasurementTable{});
}

void measurementsCommand(Document& doc, Services& services)
{
    if (!doc.project.ImageOpen) {
        services.prompts.dialogs.message(programMessage(noProject, MessageIcon::Exclamation));
        return;
    }
    MeasurementsHost& host = services.window.measurements();
    refreshMeasurements(doc, host);
    host.showWindow();
}

void exportMeasurements(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen) {
        dialogs.message(programMessage(noProject, MessageIcon::Exclamation));
        return;
    }
    FileDialogRequest request;
    request.title = "Choose a folder and enter a name for the measurements:";
    request.filter = "CSV file (*.csv)|*.csv|All files (*.*)|*.*";
    request.initialFolder = startFolder(doc.prefs.ProjectsDir);
    request.presetName = presetNameOf(doc.project.ProjectName, doc.set.ProjectPath) + " measurements.csv";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = dialogs.saveFile(request);
    if (!path || path->empty())
        return;
    saveFile(*path, measurementsCsv(measurementTable(doc.set)));
}

void registerMeasurementCommands(CommandTable& table, Document& doc, Services& services)
{
    table.add("mnuMeasurements", mainCommand(doc, services, measurementsCommand));
}

} // namespace kg
