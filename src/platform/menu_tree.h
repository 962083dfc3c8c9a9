#pragma once

#include <string>
#include <vector>

namespace kg {

// One entry of the program's menu tree as it stands at start-up.
struct MenuNode {
    std::string name;     // control name, e.g. "mnuSaveProject" or "mnuP(3)"
    std::string caption;  // with '&' marking the access key
    std::string shortcut; // portable key text ("Ctrl+N", "Del", "F12"), empty for none
    bool separator = false;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    bool popup = false;             // a pop-up menu that never appears in the menu bar
    std::vector<MenuNode> children; // an item with children is a submenu
};

// The whole tree: the menus of the bar in order, then the pop-up menus.
const std::vector<MenuNode>& menuTree();

// How many projects Open Recent lists, as mnuRecent(1) to mnuRecent(8).
constexpr int recentProjectItems = 8;

// Control name of an item of an indexed menu array: indexedName("mnuP", 3) is "mnuP(3)".
std::string indexedName(const std::string& base, int index);

} // namespace kg
