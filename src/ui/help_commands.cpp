#include "ui/help_commands.h"

#include "platform/dialogs.h"
#include "ui/about_window.h"
#include "ui/citing_window.h"
#include "ui/help_links.h"

#include <QUrl>

namespace kg {

void registerHelpCommands(CommandTable& table, QWidget& parent, Dialogs& dialogs, UrlOpener openUrl)
{
    table.add("mnuHelpTopics", [&dialogs, openUrl = std::move(openUrl)] {
        if (!openUrl(QUrl(QString::fromLatin1(programWebPage))))
            dialogs.message(programMessage(
                std::string("No web browser could be started to show the help at\n") + programWebPage,
                MessageIcon::Exclamation));
    });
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
