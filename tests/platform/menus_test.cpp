#include "platform/menu_tree.h"
#include "platform/menus.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace kg {
namespace {

void collectNames(const std::vector<MenuNode>& nodes, std::vector<std::string>& names)
{
    for (const MenuNode& node : nodes) {
        names.push_back(node.name);
        collectNames(node.children, names);
    }
}

TEST(MenuTree, OnlyFileAndHelpAreVisibleInTheBarAtStartUp)
{
    std::vector<std::string> visible;
    for (const MenuNode& node : menuTree()) {
        if (!node.popup && node.visible)
            visible.push_back(node.name);
    }
    EXPECT_EQ(visible, (std::vector<std::string>{"MnuFile", "mnuHelp"}));
}

TEST(MenuTree, ControlNamesAreUnique)
{
    std::vector<std::string> names;
    collectNames(menuTree(), names);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(MenuTree, AcceleratorsOfTheCommands)
{
    std::vector<std::string> names;
    collectNames(menuTree(), names);
    const std::pair<const char*, const char*> expected[] = {
        {"mnuNewProject", "Ctrl+N"},
        {"mnuOpenProject", "Ctrl+O"},
        {"mnuSaveProject", "Ctrl+S"},
        {"mnuSaveProjectAs", "Ctrl+Shift+S"},
        {"mnuExit", "Ctrl+Q"},
        {"mnuNotes", "Ctrl+M"},
        {"mnuData", "Ctrl+D"},
        {"mnuAutoScroll", "Ctrl+V"},
        {"mnuFitToWindow", "Ctrl+0"},
        {"mnuBackspace", "Del"},
        {"mnuEuchromatin", "Ctrl+E"},
        {"mnuHeterochromatin", "Ctrl+H"},
        {"mnuCentromere", "Ctrl+C"},
        {"mnuFinish", "Ctrl+F"},
        {"mnuProposeAtClick", "Ctrl+P"},
        {"mnuProposeAll", "Ctrl+Shift+P"},
        {"mnuNewP", "F12"},
        {"mnuP(1)", "F1"},
        {"mnuP(9)", "F9"},
        {"mnuDisplayIdiogram", "Ctrl+I"},
    };
    std::map<std::string, std::string> shortcuts;
    std::function<void(const std::vector<MenuNode>&)> walk = [&](const std::vector<MenuNode>& nodes) {
        for (const MenuNode& node : nodes) {
            if (!node.shortcut.empty())
                shortcuts[node.name] = node.shortcut;
            walk(node.children);
        }
    };
    walk(menuTree());
    for (const auto& [name, shortcut] : expected)
        EXPECT_EQ(shortcuts[name], shortcut) << name;
    EXPECT_EQ(shortcuts.size(), std::size(expected) + 7); // F2 to F8 complete the points menu
    std::set<std::string> distinct;
    for (const auto& [name, shortcut] : shortcuts)
        EXPECT_TRUE(distinct.insert(shortcut).second) << shortcut << " of " << name << " is taken";
}

TEST(Menus, StartsFromTheTreeAndReportsChanges)
{
    Menus menus;
    EXPECT_EQ(menus.item("mnuSavePoints").caption, "Save &Points File  (New File)");
    EXPECT_FALSE(menus.item("mnuSaveProject").visible);
    EXPECT_TRUE(menus.item("mnuEuchromatin").checked);
    EXPECT_FALSE(menus.item("mnuSkipSeg").enabled);
    EXPECT_EQ(menus.item("mnuHetEu").caption, "Begin Heterochromatin");

    std::vector<std::string> changed;
    menus.setListener([&](const std::string& name) { changed.push_back(name); });
    menus.setVisible("mnuP(2)", true);
    EXPECT_EQ(changed, std::vector<std::string>{"mnuP(2)"});
    EXPECT_THROW(menus.setVisible("mnuNoSuchItem", true), std::out_of_range);
}

} // namespace
} // namespace kg
