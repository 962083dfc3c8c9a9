#include "platform/menus.h"

#include "platform/menu_tree.h"

#include <stdexcept>

namespace kg {

namespace {
void collect(const std::vector<MenuNode>& nodes, std::map<std::string, MenuItemState>& items)
{
    for (const MenuNode& node : nodes) {
        items[node.name] = MenuItemState{node.caption, node.visible, node.enabled, node.checked};
        collect(node.children, items);
    }
}
} // namespace

Menus::Menus()
{
    collect(menuTree(), m_items);
}

const MenuItemState& Menus::item(const std::string& name) const
{
    auto it = m_items.find(name);
    if (it == m_items.end())
        throw std::out_of_range("unknown menu item " + name);
    return it->second;
}

MenuItemState& Menus::mutableItem(const std::string& name)
{
    auto it = m_items.find(name);
    if (it == m_items.end())
        throw std::out_of_range("unknown menu item " + name);
    return it->second;
}

void Menus::changed(const std::string& name)
{
    if (m_listener)
        m_listener(name);
}

void Menus::setCaption(const std::string& name, const std::string& caption)
{
    mutableItem(name).caption = caption;
    changed(name);
}

void Menus::setVisible(const std::string& name, bool visible)
{
    mutableItem(name).visible = visible;
    changed(name);
}

void Menus::setEnabled(const std::string& name, bool enabled)
{
    mutableItem(name).enabled = enabled;
    changed(name);
}

void Menus::setChecked(const std::string& name, bool checked)
{
    mutableItem(name).checked = checked;
    changed(name);
}

} // namespace kg
