#include "main_window.h"

#include "menu_binder.h"
#include "status_panels.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

namespace kg {

MainWindow::MainWindow(Menus& menus, StatusBar& status, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Karyographer"));

    auto* holding = new QWidget(this);
    holding->setObjectName(QStringLiteral("picHolding"));
    holding->setAutoFillBackground(true);
    setCentralWidget(holding);

    statusBar()->setObjectName(QStringLiteral("sbrMain"));
    m_statusPanels = new StatusPanels(status, *statusBar());
    m_menuBinder = new MenuBinder(menus, *menuBar(), *this);
}

void MainWindow::centerOnScreen()
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->geometry();
    const int width = static_cast<int>(available.width() * 0.8);
    const int height = static_cast<int>(available.height() * 0.8);
    resize(width, height);
    move(available.x() + (available.width() - width) / 2, available.y() + (available.height() - height) / 2);
}

} // namespace kg
