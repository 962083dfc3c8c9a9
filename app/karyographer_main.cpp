#include "main_window.h"
#include "menus.h"
#include "status_bar.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Karyographer"));
    QApplication::setApplicationVersion(QStringLiteral(KG_VERSION));

    kg::Menus menus;
    kg::StatusBar status;
    kg::MainWindow window(menus, status);
    window.centerOnScreen();
    window.show();
    return QApplication::exec();
}
