#pragma once

#include "commands/command_table.h"
#include "platform/menus.h"

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QWidget;

namespace kg {

struct MenuNode;

// Builds the menu bar and the pop-up menus from the menu tree and keeps their
// actions in step with the Menus model. A triggered action runs the command of
// `commands` registered under the item's control name.
class MenuBinder : public QObject {
    Q_OBJECT
public:
    MenuBinder(Menus& menus, const CommandTable& commands, QMenuBar& bar, QWidget& window);

    QAction* action(const std::string& name) const;
    QMenu* popup(const std::string& name) const;

    // Runs the item whose shortcut is `keys` as the shortcut would, when it is shown and
    // enabled; false when none is.
    bool triggerShortcut(const QKeySequence& keys);

private:
    void addChildren(QMenu& menu, const MenuNode& node, const std::string& topLevel);
    QAction* createAction(const MenuNode& node, QWidget& owner, const std::string& topLevel);
    void refresh(const std::string& name);
    void refreshAll();

    Menus& m_menus;
    QWidget& m_window;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QString> m_topLevelOf; // item name -> name of its menu in the bar
    QHash<QString, QMenu*> m_popups;
    const CommandTable& m_commands;
};

} // namespace kg
