#include "commands/document.h"
#include "commands/start_up.h"
#include "platform/menus.h"
#include "platform/status_bar.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karyographer"));
    QApplication::setApplicationVersion(QStringLiteral(KG_VERSION));

    kg::SplashWindow splash;
    splash.showFor(1500);

    kg::Document document;
    kg::Menus menus;
    kg::StatusBar status;
    kg::MainWindow window(document, menus, status);
    window.centerOnScreen();
    window.show();
    splash.raise();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        kg::openFromCommandLine(document, window.services(), arguments.at(1).toStdString());
    return QApplication::exec();
}
