#pragma once

#include "menus.h"
#include "status_bar.h"

#include <QMainWindow>

namespace kg {

class MenuBinder;
class StatusPanels;

// frmMain: the program's single main window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Menus& menus, StatusBar& status, QWidget* parent = nullptr);

    MenuBinder& menuBinder() { return *m_menuBinder; }

    // Sets the window to 0.8 of the screen in each direction, centred.
    void centerOnScreen();

private:
    MenuBinder* m_menuBinder = nullptr;
    StatusPanels* m_statusPanels = nullptr;
};

} // namespace kg
