#pragma once

#include "commands/document.h"
#include "profiled_store.h"
#include "support/scripted_dialogs.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QAction>
#include <QTest>

namespace kg::test {

// The program's main window on the screen, its dialogs scripted and its profile its own, as
// the tool-window tests drive it through its menus.
struct ShownMainWindow {
    // Shows it at this size; false when it never came on the screen.
    bool show(int width, int height)
    {
        window.resize(width, height);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    void trigger(const char* name) { window.menuBinder().action(name)->trigger(); }

    Document doc;
    Menus menus;
    StatusBar status;
    ScriptedDialogs dialogs;
    ProfiledStore settings;
    MainWindow window{doc, menus, status, settings.store, dialogs.asPrompts()};
};

} // namespace kg::test
