#include "ui/help_commands.h"

#include "ui/about_window.h"
#include "ui/citing_window.h"
#include "ui/help_links.h"

#include <QDesktopServices>
#include <QUrl>

namespace kg {

void registerHelpCommands(CommandTable& table, QWidget& parent)
{
    table.add("mnuHelpTopics", [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(programWebPage))); });
    table.add("mnuCiting", [&parent] {
        CitingWindow window(&parent);
        window.exec();
    });
    table.add("mnuAbout", [&parent] {
        AboutWindow window(&parent);
        window.exec();
    });
}

} // namespace kg
