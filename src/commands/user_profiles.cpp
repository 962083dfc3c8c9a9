#include "commands/user_profiles.h"

#include "commands/display_overlay_settings.h"
#include "commands/profile_keys.h"
#include "commands/project_menu_commands.h"
#include "commands/recent_projects.h"
#include "commands/view_commands.h"
#include "model/number_text.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace kg {

namespace {

using profileKeys::flagText;
using profileKeys::program;
using profileKeys::users;

constexpr const char* firstRunEuColor = "16776960";  // cyan
constexpr const char* firstRunHetColor = "16711935"; // magenta
constexpr int smallestStoredExtent = 2000;           // twips

// The numeric value of a stored text, as the program reads its numbers.
int numberOf(const std::string& text)
{
    const double value = leadingNumber(text);
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0)) : 0;
}

// "c:\" means nothing outside Windows, where the user's home folder is the first-run default.
std::string firstRunFolder()
{
#ifdef Q_OS_WIN
    return "c:\\";
#else
    return QDir::homePath().toStdString();
#endif
}

void createDefaultProfile(SettingsStore& store, Dialogs& dialogs)
{
    const std::string profile = profileKeys::userKey(1);
    store.createKey(profile);
    store.setValue(users, "NumOfUsers", "1");
    store.setValue(users, "CurrentUser", "1");
    store.setValue(users, profileKeys::userValue(1), "(Default)");
    const std::string folder = firstRunFolder();
    for (const auto& [name, text] : {std::pair<const char*, std::string>{"ImagesDir", folder},
                                     {"PointsDir", folder},
                                     {"ProjectsDir", folder},
                                     {"AutoScroll", "True"},
                                     {"RMMenu", "True"},
                                     {"Cursor", "2"},
                                     {"DblClkStart", "False"},
                                     {"DefaultEuColor", firstRunEuColor},
                                     {"DefaultHetColor", firstRunHetColor}})
        store.setValue(profile, name, text);
    dialogs.message(programMessage("     Default user settings have been created.\n"
                                   "     You may set up your own preferences by\n"
                                   "selecting 'User Preferences' from the 'File' menu.",
                                   MessageIcon::Information));
}

// The settings of the earlier per-machine version, moved without a message.
void moveOlderSettings(SettingsStore& store, SettingsStore& older)
{
    store.setValue(users, "CurrentUser", older.value(users, "CurrentUser"));
    const std::string count = older.value(users, "NumOfUsers");
    store.setValue(users, "NumOfUsers", count);
    const int n = std::clamp(numberOf(count), 0, limits::maxUsers);
    for (int i = 1; i <= n; ++i)
        store.setValue(users, profileKeys::userValue(i), older.value(users, profileKeys::userValue(i)));
    for (int i = 1; i <= n; ++i) {
        const std::string profile = profileKeys::userKey(i);
        store.createKey(profile);
        for (const char* name : {"ImagesDir", "PointsDir", "ProjectsDir", "AutoScroll", "RMMenu", "Cursor"})
            store.setValue(profile, name, older.value(profile, name));
        store.setValue(profile, "DblClkStart", "False");
        store.setValue(profile, "DefaultEuColor", firstRunEuColor);
        store.setValue(profile, "DefaultHetColor", firstRunHetColor);
    }
    for (int i = 1; i <= n; ++i)
        older.deleteKey(profileKeys::userKey(i));
    older.deleteKey(users);
    older.deleteKey(program);
}

std::string currentProfileKey(const Document& doc)
{
    return profileKeys::userKey(doc.profiles.CurrentUser);
}

// Once a run: the store cannot keep what changes, and the program goes on with it in memory.
void tellIfNotKept(Document& doc, Services& services)
{
    if (services.settings.persistent() || doc.profiles.UnsavedTold)
        return;
    doc.profiles.UnsavedTold = true;
    services.prompts.dialogs.message(
        programMessage("Your preferences cannot be saved: the settings file cannot be written.\n"
                       "The program goes on with the settings it has now.",
                       MessageIcon::Exclamation));
}

// Before the first run's own notice, which follows from it.
void tellIfSetAside(Document& doc, Services& services)
{
    const std::string reason = services.settings.setAsideReason();
    if (reason.empty())
        return;
    doc.profiles.UnsavedTold = true;
    services.prompts.dialogs.message(programMessage(
        reason + "\nIt was set aside and is left as it is: the program starts with the default "
                 "settings and keeps no changes of this run.",
        MessageIcon::Exclamation));
}

} // namespace

void createDefaultSettings(SettingsStore& store, SettingsStore* older, Dialogs& dialogs)
{
    store.createKey(users);
    store.setValue(program, "CurrentVersion", "3.01");
    store.setValue(program, "Maximized", "False");
    for (const char* name : {"ScreenWidth", "WindowWidth", "WindowHeight", "WindowLeft", "WindowTop"})
        store.setValue(program, name, "0");
    if (older == nullptr || older->value(users, "CurrentUser") == missingSettingValue)
        createDefaultProfile(store, dialogs);
    else
        moveOlderSettings(store, *older);
}

void loadUserPrefs(Document& doc, Services& services)
{
    SettingsStore& store = services.settings;
    ProfileState& profiles = doc.profiles;
    profiles.NumUsers = std::clamp(numberOf(store.value(users, "NumofUsers")), 0, limits::maxUsers);
    profiles.UserNames.assign(static_cast<std::size_t>(profiles.NumUsers) + 1, std::string());
    for (int i = 1; i <= profiles.NumUsers; ++i)
        profiles.UserNames[static_cast<std::size_t>(i)] = store.value(users, profileKeys::userValue(i));

    const std::string profile = currentProfileKey(doc);
    Preferences& prefs = doc.prefs;
    prefs.RMMenu = store.value(profile, "RMMenu") == "True";
    prefs.AutoScroll = store.value(profile, "AutoScroll") == "True";
    services.menus.setCaption("mnuAutoScroll", autoScrollCaption(prefs.AutoScroll));
    prefs.CursorStyle = store.value(profile, "Cursor") == "2" ? 2 : 99;
    services.window.setPointer(ViewPointer::CursorStyle);
    prefs.ImagesDir = store.value(profile, "ImagesDir");
    prefs.PointsDir = store.value(profile, "PointsDir");
    prefs.ProjectsDir = store.value(profile, "ProjectsDir");
    // Rounded to 32 bits; a missing value reads as -1, all bits set.
    const double color = std::round(leadingNumber(store.value(profile, "DefaultEuColor")));
    prefs.EuColor =
        static_cast<Color>(static_cast<std::int64_t>(std::clamp(color, -2147483648.0, 4294967295.0)));
    prefs.HetColor = colors::magenta;
    loadDisplayOverlays(doc, services);
    showRecentProjects(doc, services);
}

void startProfiles(Document& doc, Services& services, SettingsStore* older)
{
    SettingsStore& store = services.settings;
    // Comments are rich text of the program's own editor, which is always there.
    doc.project.CommentsAvailable = true;
    tellIfSetAside(doc, services);
    if (store.value(users, "CurrentUser") == missingSettingValue)
        createDefaultSettings(store, older, services.prompts.dialogs);
    doc.profiles.CurrentUser = numberOf(store.value(users, "CurrentUser"));
    services.window.placeWindow(startPlacement(store, services.window.screenWidthTwips()));
    loadUserPrefs(doc, services);
    tellIfNotKept(doc, services);
}

StartPlacement startPlacement(const SettingsStore& store, int screenWidthTwips)
{
    StartPlacement placement;
    if (store.value(program, "Maximized") == "True") {
        placement.kind = StartPlacement::Kind::Maximized;
        return placement;
    }
    WindowPlacement& stored = placement.stored;
    stored.width = numberOf(store.value(program, "WindowWidth"));
    stored.height = numberOf(store.value(program, "WindowHeight"));
    stored.top = numberOf(store.value(program, "WindowTop"));
    stored.left = numberOf(store.value(program, "WindowLeft"));
    const bool usable = stored.width <= screenWidthTwips && stored.width >= smallestStoredExtent &&
                        stored.height >= smallestStoredExtent;
    placement.kind = usable ? StartPlacement::Kind::Stored : StartPlacement::Kind::Default;
    return placement;
}

void saveWindowSettings(SettingsStore& store, const WindowPlacement& placement)
{
    store.setValue(program, "Maximized", flagText(placement.maximized));
    store.setValue(program, "ScreenWidth", std::to_string(placement.screenWidth));
    store.setValue(program, "WindowWidth", std::to_string(placement.width));
    store.setValue(program, "WindowHeight", std::to_string(placement.height));
    store.setValue(program, "WindowTop", std::to_string(placement.top));
    store.setValue(program, "WindowLeft", std::to_string(placement.left));
}

std::optional<ToolWindowRect> storedToolWindowRect(const Document& doc, const SettingsStore& store,
                                                   const std::string& window)
{
    const std::string key = profileKeys::toolWindowKey(doc.profiles.CurrentUser, window);
    // Any number is a place, -1 among them, so only the key tells whether one was kept.
    if (!store.keyExists(key))
        return std::nullopt;
    const auto read = [&](const char* name) -> std::optional<int> {
        const std::optional<double> value = wholeNumber(store.value(key, name));
        if (!value || !std::isfinite(*value) || std::fabs(*value) > 1e6)
            return std::nullopt;
        return static_cast<int>(std::lround(*value));
    };
    const std::optional<int> left = read("Left");
    const std::optional<int> top = read("Top");
    const std::optional<int> width = read("Width");
    const std::optional<int> height = read("Height");
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return ToolWindowRect{*left, *top, *width, *height};
}

namespace {

std::vector<std::pair<std::string, std::string>> rectValues(const ToolWindowRect& rect)
{
    const auto text = [](int value) { return QString::number(value).toStdString(); };
    return {{"Left", text(rect.left)},
            {"Top", text(rect.top)},
            {"Width", text(rect.width)},
            {"Height", text(rect.height)}};
}

constexpr std::pair<DockPlacement::Side, const char*> dockSides[] = {
    {DockPlacement::Side::Left, "Left"},         {DockPlacement::Side::Right, "Right"},
    {DockPlacement::Side::Top, "Top"},           {DockPlacement::Side::Bottom, "Bottom"},
    {DockPlacement::Side::Floating, "Floating"},
};

} // namespace

void storeToolWindowRect(Document& doc, Services& services, const std::string& window,
                         const ToolWindowRect& rect)
{
    storeProfileKey(doc, services, profileKeys::toolWindowKey(doc.profiles.CurrentUser, window),
                    rectValues(rect));
}

std::optional<DockPlacement> storedDockPlacement(const Document& doc, const SettingsStore& store,
                                                 const std::string& window)
{
    const std::optional<ToolWindowRect> rect = storedToolWindowRect(doc, store, window);
    if (!rect)
        return std::nullopt;
    const std::string side =
        store.value(profileKeys::toolWindowKey(doc.profiles.CurrentUser, window), "Side");
    for (const auto& [value, name] : dockSides)
        if (side == name)
            return DockPlacement{value, *rect};
    return std::nullopt;
}

void storeDockPlacement(Document& doc, Services& services, const std::string& window,
                        const DockPlacement& placement)
{
    std::vector<std::pair<std::string, std::string>> values = rectValues(placement.rect);
    for (const auto& [value, name] : dockSides)
        if (value == placement.side)
            values.emplace_back("Side", name);
    storeProfileKey(doc, services, profileKeys::toolWindowKey(doc.profiles.CurrentUser, window), values);
}

void storeProfileValue(Document& doc, Services& services, const std::string& name, const std::string& text)
{
    services.settings.setValue(currentProfileKey(doc), name, text);
    tellIfNotKept(doc, services);
}

void storeProfileKey(Document& doc, Services& services, const std::string& key,
                     const std::vector<std::pair<std::string, std::string>>& values)
{
    SettingsStore& store = services.settings;
    if (!store.keyExists(currentProfileKey(doc)))
        return;
    // Emptied first, so that values the new ones do not name are gone.
    store.deleteKey(key);
    store.createKey(key);
    for (const auto& [name, text] : values)
        store.setValue(key, name, text);
    tellIfNotKept(doc, services);
}

std::string startFolder(const std::string& folder)
{
    const QString path = QString::fromStdString(folder);
    return !path.isEmpty() && QFileInfo(path).isDir() ? folder : QDir::homePath().toStdString();
}

bool leaveByExit(Document& doc, Services& services)
{
    if (!confirmLeaving(doc, services))
        return false;
    saveWindowSettings(services.settings, services.window.windowPlacement());
    return true;
}

bool leaveByClosing(Document& doc, Services& services)
{
    if (!confirmLeaving(doc, services))
        return false;
    services.settings.setValue(currentProfileKey(doc), "AutoScroll", flagText(doc.prefs.AutoScroll));
    saveWindowSettings(services.settings, services.window.windowPlacement());
    return true;
}

} // namespace kg
