#include "ui/menu_binder.h"

#include "platform/menu_tree.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace kg {

namespace {
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

MenuBinder::MenuBinder(Menus& menus, const CommandTable& commands, QMenuBar& bar, QWidget& window)
    : QObject(&window), m_menus(menus), m_window(window), m_commands(commands)
{
    for (const MenuNode& node : menuTree()) {
        auto* menu = new QMenu(qs(node.caption), &window);
        menu->setObjectName(qs(node.name));
        addChildren(*menu, node, node.name);
        if (node.popup) {
            m_popups.insert(qs(node.name), menu);
            continue;
        }
        QAction* menuAction = bar.addMenu(menu);
        menuAction->setObjectName(qs(node.name));
        m_actions.insert(qs(node.name), menuAction);
    }
    m_menus.setListener([this](const std::string& name) { refresh(name); });
    refreshAll();
}

void MenuBinder::addChildren(QMenu& menu, const MenuNode& node, const std::string& topLevel)
{
    for (const MenuNode& child : node.children) {
        if (child.children.empty()) {
            menu.addAction(createAction(child, menu, topLevel));
            continue;
        }
        // A submenu is reached through its menu's own action, kept under its name like any item.
        auto* submenu = new QMenu(qs(child.caption), &menu);
        submenu->setObjectName(qs(child.name));
        addChildren(*submenu, child, topLevel);
        QAction* action = menu.addMenu(submenu);
        action->setObjectName(qs(child.name));
        m_actions.insert(qs(child.name), action);
        m_topLevelOf.insert(qs(child.name), qs(topLevel));
    }
}

QAction* MenuBinder::createAction(const MenuNode& node, QWidget& owner, const std::string& topLevel)
{
    auto* action = new QAction(qs(node.caption), &owner);
    action->setObjectName(qs(node.name));
    action->setSeparator(node.separator);
    if (!node.shortcut.empty()) {
        action->setShortcut(QKeySequence(qs(node.shortcut)));
        // Shortcuts reach the window wherever the focus is, as the menu accelerators do.
        action->setShortcutContext(Qt::WindowShortcut);
        m_window.addAction(action);
    }
    const std::string name = node.name;
    connect(action, &QAction::triggered, this, [this, name] {
        if (const CommandTable::Command* command = m_commands.find(name))
            (*command)();
        // Qt toggles a checkable action by itself; the command decides its check mark.
        refresh(name);
    });
    m_actions.insert(qs(node.name), action);
    m_topLevelOf.insert(qs(node.name), qs(topLevel));
    return action;
}

QAction* MenuBinder::action(const std::string& name) const
{
    return m_actions.value(qs(name), nullptr);
}

QMenu* MenuBinder::popup(const std::string& name) const
{
    return m_popups.value(qs(name), nullptr);
}

bool MenuBinder::triggerShortcut(const QKeySequence& keys)
{
    for (QAction* action : std::as_const(m_actions)) {
        if (action->shortcut() == keys && action->isVisible() && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

void MenuBinder::refresh(const std::string& name)
{
    QAction* action = m_actions.value(qs(name), nullptr);
    if (action == nullptr)
        return;
    const MenuItemState& state = m_menus.item(name);
    const QString topLevel = m_topLevelOf.value(qs(name));

    // An item of a hidden menu keeps its own state but its accelerator must not fire.
    const bool reachable =
        topLevel.isEmpty() || m_popups.contains(topLevel) || m_menus.item(topLevel.toStdString()).visible;
    if (!action->isSeparator()) {
        action->setText(qs(state.caption));
        action->setCheckable(state.checked || action->isCheckable());
        action->setChecked(state.checked);
    }
    action->setVisible(state.visible);
    action->setEnabled(state.enabled && reachable);

    if (topLevel.isEmpty()) {
        // A menu of the bar changed: its items' reachability follows it.
        for (auto it = m_topLevelOf.cbegin(); it != m_topLevelOf.cend(); ++it) {
            if (it.value() == qs(name))
                refresh(it.key().toStdString());
        }
    }
}

void MenuBinder::refreshAll()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        refresh(it.key().toStdString());
}

} // namespace kg
