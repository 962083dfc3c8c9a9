#include "commands/start_up.h"

#include "commands/project_commands.h"
#include "commands/report_error.h"
#include "commands/user_profiles.h"
#include "model/measuring_set.h"

#include <QFileInfo>

namespace kg {

void startUp(Document& doc, Services& services, SettingsStore* olderSettings)
{
    startProfiles(doc, services, olderSettings);
    installBuiltInPointTypes(doc.set);
}

void openFromCommandLine(Document& doc, Services& services, const std::string& argument)
{
    const QString path = QString::fromStdString(argument);
    if (path.isEmpty() || !QFileInfo(path).isFile() ||
        !path.right(3).toLower().endsWith(QStringLiteral("kgx")))
        return;
    // The report names the project by its full path, whatever the command line said.
    doc.project.OpenPath = QFileInfo(path).absoluteFilePath().toStdString();
    runTrapped(services.prompts, "frmMain", [&] { readProject(doc, services, doc.project.OpenPath); });
}

} // namespace kg
