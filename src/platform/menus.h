#pragma once

#include <functional>
#include <map>
#include <string>

namespace kg {

struct MenuItemState {
    std::string caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
};

// The live state of every menu item, keyed by control name. Commands change it; the
// main window mirrors it into its actions. Starts as the menu tree gives it.
class Menus {
public:
    Menus();

    // Throws std::out_of_range for a name that is not in the menu tree.
    const MenuItemState& item(const std::string& name) const;
    bool contains(const std::string& name) const { return m_items.count(name) != 0; }

    void setCaption(const std::string& name, const std::string& caption);
    void setVisible(const std::string& name, bool visible);
    void setEnabled(const std::string& name, bool enabled);
    void setChecked(const std::string& name, bool checked);

    // Called with the control name after every change.
    void setListener(std::function<void(const std::string&)> listener) { m_listener = std::move(listener); }

private:
    MenuItemState& mutableItem(const std::string& name);
    void changed(const std::string& name);

    std::map<std::string, MenuItemState> m_items;
    std::function<void(const std::string&)> m_listener;
};

} // namespace kg
