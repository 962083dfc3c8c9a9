#include "ui/help_commands.h"

#include "platform/dialogs.h"
#include "ui/about_window.h"
#include "ui/citing_window.h"
#include "ui/help_links.h"

#include <QPushButton>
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
    table.add("mnuAbout", [&parent, &table] {
        AboutWindow window(&parent);
        QObject::connect(window.preferencesButton(), &QPushButton::clicked, &window, [&table] {
            if (const CommandTable::Command* preferences = table.find("mnuPrefs"))
                (*preferences)();
        });
        window.exec();
    });
}

} // namespace kg
