#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <functional>
#include <string>
#include <vector>

namespace kg {

// What frmPrefs shows and does, without widgets. Every change is stored in the current
// profile at once; there is no cancel. The dialog mirrors the state after each action.
class PreferencesEditor {
public:
    enum class Folder { Images, Points, Projects };

    PreferencesEditor(Document& doc, Services& services);

    // Runs after every load of the profile, with loading() true: the dialog refreshes
    // its controls then, and the list's own signals are ignored meanwhile.
    void onLoaded(std::function<void()> refresh) { m_onLoaded = std::move(refresh); }

    // LoadUserPrefs: the profile list and the current profile's values.
    void load();
    bool loading() const { return m_loading; }

    const std::vector<std::string>& userNames() const; // the list, profile 1 first
    int selectedUser() const;                          // index into userNames()
    bool rightButtonShowsMenu() const { return m_rightButtonMenu; }
    bool autoScrollBox() const { return m_autoScrollBox; }
    int cursorStyle() const;
    std::string folder(Folder which) const;
    Color euColor() const;

    // A click on a profile: it becomes current and is loaded. Ignored while loading.
    void chooseUser(int index);
    // Create New User...: asks for a name; the new profile copies what the dialog shows.
    void newUser();
    // Change... of the euchromatin colour; a cancelled colour dialog means cyan.
    void changeEuColor();
    void setCursorStyle(int style); // 2 black crosshair, 99 red
    void setRightButtonShowsMenu(bool showsMenu);
    // Stores nothing: the box only gives a new profile its scrolling.
    void setAutoScrollBox(bool checked) { m_autoScrollBox = checked; }
    void changeFolder(Folder which);

private:
    Document& m_doc;
    Services& m_services;
    std::function<void()> m_onLoaded;
    bool m_loading = false;
    bool m_rightButtonMenu = true;
    bool m_autoScrollBox = true;
    std::vector<std::string> m_names;
};

} // namespace kg
