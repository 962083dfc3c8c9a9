#include "profiled_store.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QMainWindow>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace kg {
namespace {

// A bare window whose menu bar the binder builds, running the commands of its own table.
struct BoundWindow {
    BoundWindow() : binder(menus, commands, *window.menuBar(), window) {}
    Menus menus;
    CommandTable commands;
    QMainWindow window;
    MenuBinder binder;
};

QStringList visibleBarMenus(QMainWindow& window)
{
    QStringList names;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->isVisible())
            names << action->objectName();
    }
    return names;
}

TEST(MainWindow, StartsWithOnlyFileAndHelpAndFourEmptyPanels)
{
    Document doc;
    Menus menus;
    StatusBar status;
    test::ProfiledStore settings;
    MainWindow window(doc, menus, status, settings.store);
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_EQ(window.windowTitle(), "Karyographer");
    EXPECT_EQ(visibleBarMenus(window), (QStringList{"MnuFile", "mnuHelp"}));
    EXPECT_EQ(window.menuBinder().action("mnuNewProject")->text(), "Create &New Project...");

    status.setText(4, "Chromosome # 3 finished.");
    auto* panel = window.statusBar()->findChild<QLabel*>("sbrMainPanel4");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), "Chromosome # 3 finished.");
}

TEST(MenuBinder, AcceleratorsOfHiddenMenusDoNothingUntilTheMenuIsShown)
{
    BoundWindow bound;
    Menus& menus = bound.menus;
    QMainWindow& window = bound.window;
    int finished = 0;
    bound.commands.add("mnuFinish", [&] { ++finished; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(finished, 0);

    menus.setVisible("mnuChromosome", true);
    EXPECT_EQ(visibleBarMenus(window), (QStringList{"MnuFile", "mnuChromosome", "mnuHelp"}));
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(finished, 1);
}

TEST(MainWindow, MenuModelChangesReachTheActions)
{
    Document doc;
    Menus menus;
    StatusBar status;
    test::ProfiledStore settings;
    MainWindow window(doc, menus, status, settings.store);
    menus.setCaption("mnuP(1)", "Begin band");
    menus.setVisible("mnuP(1)", true);
    menus.setChecked("mnuEuchromatin", false);
    menus.setChecked("mnuHeterochromatin", true);
    MenuBinder& binder = window.menuBinder();
    EXPECT_EQ(binder.action("mnuP(1)")->text(), "Begin band");
    EXPECT_TRUE(binder.action("mnuP(1)")->isVisible());
    EXPECT_FALSE(binder.action("mnuEuchromatin")->isChecked());
    EXPECT_TRUE(binder.action("mnuHeterochromatin")->isChecked());
    ASSERT_NE(binder.popup("mnuMouse"), nullptr);
    EXPECT_EQ(binder.action("mnuHetEu")->text(), "Begin Heterochromatin");
}

TEST(MenuBinder, ACheckMarkFollowsTheCommandNotTheClick)
{
    BoundWindow bound;
    Menus& menus = bound.menus;
    bound.commands.add("mnuEuchromatin", [] {}); // refused: nothing changes
    QAction* euchromatin = bound.binder.action("mnuEuchromatin");
    euchromatin->trigger();
    EXPECT_TRUE(euchromatin->isChecked());
    EXPECT_TRUE(menus.item("mnuEuchromatin").checked);
}

} // namespace
} // namespace kg
