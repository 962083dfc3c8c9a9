#include "commands/start_up.h"

#include "commands/project_commands.h"
#include "commands/report_error.h"
#include "commands/view_commands.h"
#include "model/measuring_set.h"

#include <QDir>
#include <QFileInfo>

namespace kg {

void startUp(Document& doc, Services& services)
{
    const std::string home = QDir::homePath().toStdString();
    doc.prefs.ImagesDir = home;
    doc.prefs.PointsDir = home;
    doc.prefs.ProjectsDir = home;
    services.menus.setCaption("mnuAutoScroll", autoScrollCaption(doc.prefs.AutoScroll));
    installBuiltInPointTypes(doc.set);
}

void openFromCommandLine(Document& doc, Services& services, const std::string& argument)
{
    const QString path = QString::fromStdString(argument);
    if (path.isEmpty() || !QFileInfo(path).isFile() ||
        !path.right(3).toLower().endsWith(QStringLiteral("kgx")))
        return;
    doc.project.OpenPath = argument;
    runTrapped(services.prompts, "frmMain", [&] { readProject(doc, services, doc.project.OpenPath); });
}

} // namespace kg
