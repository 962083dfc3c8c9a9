#include "main_window.h"
#include "menus.h"
#include "splash_window.h"
#include "status_bar.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karyographer"));
    QApplication::setApplicationVersion(QStringLiteral(KG_VERSION));

    kg::SplashWindow splash;
    splash.showFor(1500);

    kg::Menus menus;
    kg::StatusBar status;
    kg::MainWindow window(menus, status);
    window.centerOnScreen();
    window.show();
    splash.raise();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openFromCommandLine(arguments.at(1));
    return QApplication::exec();
}
