#include "commands/preferences_editor.h"

#include "commands/profile_keys.h"
#include "commands/repaint.h"
#include "commands/user_profiles.h"

namespace kg {

namespace {

using profileKeys::flagText;
using profileKeys::users;

constexpr int newUserNameLength = 15;

const char* valueNameOf(PreferencesEditor::Folder which)
{
    switch (which) {
    case PreferencesEditor::Folder::Images:
        return "ImagesDir";
    case PreferencesEditor::Folder::Points:
        return "PointsDir";
    case PreferencesEditor::Folder::Projects:
        break;
    }
    return "ProjectsDir";
}

} // namespace

PreferencesEditor::PreferencesEditor(Document& doc, Services& services) : m_doc(doc), m_services(services) {}

void PreferencesEditor::load()
{
    m_loading = true;
    loadUserPrefs(m_doc, m_services);
    const ProfileState& profiles = m_doc.profiles;
    m_names.assign(profiles.UserNames.begin() + 1, profiles.UserNames.end());
    const std::string profile = profileKeys::userKey(profiles.CurrentUser);
    m_rightButtonMenu = m_doc.prefs.RMMenu;
    m_autoScrollBox = m_services.settings.value(profile, "AutoScroll") == "True";
    if (m_onLoaded)
        m_onLoaded();
    m_loading = false;
}

const std::vector<std::string>& PreferencesEditor::userNames() const
{
    return m_names;
}

int PreferencesEditor::selectedUser() const
{
    return m_doc.profiles.CurrentUser - 1;
}

int PreferencesEditor::cursorStyle() const
{
    return m_doc.prefs.CursorStyle;
}

std::string PreferencesEditor::folder(Folder which) const
{
    const Preferences& prefs = m_doc.prefs;
    switch (which) {
    case Folder::Images:
        return prefs.ImagesDir;
    case Folder::Points:
        return prefs.PointsDir;
    case Folder::Projects:
        break;
    }
    return prefs.ProjectsDir;
}

Color PreferencesEditor::euColor() const
{
    return m_doc.prefs.EuColor;
}

void PreferencesEditor::chooseUser(int index)
{
    if (m_loading || index < 0 || index >= static_cast<int>(m_names.size()))
        return;
    m_doc.profiles.CurrentUser = index + 1;
    m_services.settings.setValue(users, "CurrentUser", signedText(index + 1));
    load();
}

void PreferencesEditor::newUser()
{
    Dialogs& dialogs = m_services.prompts.dialogs;
    ProfileState& profiles = m_doc.profiles;
    if (profiles.NumUsers >= limits::maxUsers) {
        dialogs.message(programMessage("There are " + std::to_string(limits::maxUsers) +
                                           " users already, as many as Karyographer keeps.\n"
                                           "No further user can be created.",
                                       MessageIcon::Exclamation));
        return;
    }
    const std::optional<std::string> name =
        dialogs.enterText("Please enter a name for the new user.", "New User", newUserNameLength);
    if (!name || name->empty())
        return;

    SettingsStore& store = m_services.settings;
    const int n = profiles.NumUsers + 1;
    store.setValue(users, "NumOfUsers", signedText(n));
    store.setValue(users, profileKeys::userValue(n), *name);
    const std::string profile = profileKeys::userKey(n);
    store.createKey(profile);
    const Preferences& prefs = m_doc.prefs;
    for (const auto& [value, text] : {std::pair<const char*, std::string>{"ImagesDir", prefs.ImagesDir},
                                      {"PointsDir", prefs.PointsDir},
                                      {"ProjectsDir", prefs.ProjectsDir},
                                      {"DefaultEuColor", std::to_string(prefs.EuColor)},
                                      {"DefaultHetColor", std::to_string(prefs.HetColor)},
                                      {"DblClkStart", "False"},
                                      {"RMMenu", flagText(m_rightButtonMenu)},
                                      {"AutoScroll", flagText(m_autoScrollBox)},
                                      {"Cursor", prefs.CursorStyle == 2 ? "2" : "99"}})
        store.setValue(profile, value, text);
    store.setValue(users, "CurrentUser", signedText(n));
    profiles.CurrentUser = n;
    load();
}

void PreferencesEditor::changeEuColor()
{
    const Color color = m_services.prompts.dialogs.chooseColor().value_or(colors::cyan);
    m_doc.prefs.EuColor = color;
    storeProfileValue(m_doc, m_services, "DefaultEuColor", std::to_string(color));
    if (m_doc.project.ImageOpen)
        repaint(m_doc, m_services);
}

void PreferencesEditor::setCursorStyle(int style)
{
    m_doc.prefs.CursorStyle = style == 2 ? 2 : 99;
    storeProfileValue(m_doc, m_services, "Cursor", style == 2 ? "2" : "99");
    m_services.window.setPointer(ViewPointer::CursorStyle);
}

void PreferencesEditor::setRightButtonShowsMenu(bool showsMenu)
{
    m_rightButtonMenu = showsMenu;
    m_doc.prefs.RMMenu = showsMenu;
    storeProfileValue(m_doc, m_services, "RMMenu", flagText(showsMenu));
}

void PreferencesEditor::changeFolder(Folder which)
{
    const std::optional<std::string> chosen =
        m_services.prompts.dialogs.browseFolder(startFolder(folder(which)));
    if (!chosen || chosen->empty())
        return;
    storeProfileValue(m_doc, m_services, valueNameOf(which), *chosen);
    load();
}

} // namespace kg
