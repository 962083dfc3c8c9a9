#include "commands/recent_projects.h"

#include "commands/profile_keys.h"
#include "commands/project_menu_commands.h"
#include "commands/user_profiles.h"
#include "platform/menu_tree.h"
#include "storage/file_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <algorithm>

namespace kg {

namespace {

std::string recentKey(const Document& doc)
{
    return profileKeys::recentProjectsKey(doc.profiles.CurrentUser);
}

// The entries are stored as values "1", "2", ... in the order of the menu.
std::string entryName(int number)
{
    return QString::number(number).toStdString();
}

void storeList(Document& doc, Services& services, const std::vector<std::string>& list)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (std::size_t i = 0; i < list.size(); ++i)
        values.emplace_back(entryName(static_cast<int>(i) + 1), list[i]);
    storeProfileKey(doc, services, recentKey(doc), values);
    showRecentProjects(doc, services);
}

// A path as the list keeps it: whole and without "." or "..", so that the menu shows where
// the file is however it was reached.
std::string listedPath(const std::string& path)
{
    return QDir::toNativeSeparators(
               QDir::cleanPath(QFileInfo(QString::fromStdString(path)).absoluteFilePath()))
        .toStdString();
}

// Whether two paths name one file: through links when the file is there, by their text
// (without case where the file system ignores it) when it is not.
bool sameFile(const std::string& a, const std::string& b)
{
    const auto identity = [](const std::string& path) {
        const QFileInfo info(QString::fromStdString(path));
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    return identity(a).compare(identity(b), sensitivity) == 0;
}

std::string fileNameOf(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

// A menu caption shows "&" only when it is doubled.
std::string captionText(const std::string& text)
{
    std::string caption;
    for (const char c : text) {
        caption += c;
        if (c == '&')
            caption += '&';
    }
    return caption;
}

} // namespace

std::vector<std::string> recentProjects(const Document& doc, const SettingsStore& store)
{
    std::vector<std::string> list;
    const std::string key = recentKey(doc);
    for (int number = 1; number <= recentProjectItems; ++number) {
        const std::string path = store.value(key, entryName(number));
        // A list is kept as whole paths, which never read "-1".
        if (path.empty() || path == missingSettingValue)
            break;
        list.push_back(path);
    }
    return list;
}

void rememberProject(Document& doc, Services& services, const std::string& path)
{
    std::vector<std::string> list = recentProjects(doc, services.settings);
    std::erase_if(list, [&path](const std::string& entry) { return sameFile(entry, path); });
    list.insert(list.begin(), listedPath(path));
    if (list.size() > static_cast<std::size_t>(recentProjectItems))
        list.resize(static_cast<std::size_t>(recentProjectItems));
    storeList(doc, services, list);
}

void showRecentProjects(const Document& doc, Services& services)
{
    const std::vector<std::string> list = recentProjects(doc, services.settings);
    Menus& menus = services.menus;
    for (int number = 1; number <= recentProjectItems; ++number) {
        const std::string item = indexedName("mnuRecent", number);
        const std::size_t index = static_cast<std::size_t>(number) - 1;
        if (index >= list.size()) {
            menus.setVisible(item, false);
            continue;
        }
        const std::string name = fileNameOf(list[index]);
        const bool shared = std::count_if(list.begin(), list.end(), [&name](const std::string& entry) {
                                return fileNameOf(entry) == name;
                            }) > 1;
        menus.setCaption(item, "&" + entryName(number) + " " + captionText(shared ? list[index] : name));
        menus.setVisible(item, true);
    }
    menus.setEnabled("mnuRecent", !list.empty());
}

void openRecentProject(Document& doc, Services& services, int number)
{
    std::vector<std::string> list = recentProjects(doc, services.settings);
    if (number < 1 || number > static_cast<int>(list.size()))
        return;
    const std::string path = list[static_cast<std::size_t>(number) - 1];
    if (!QFileInfo(QString::fromStdString(path)).isFile()) {
        // Told after the list has changed, so the menu is right by the time the user looks again.
        list.erase(list.begin() + (number - 1));
        storeList(doc, services, list);
        const std::string kind = nonRegularFileKind(path);
        const std::string what = kind.empty() ? "could not be found" : "is " + kind + ", not a project file,";
        services.prompts.dialogs.message(
            programMessage("The project " + path + "\n" + what + " and was removed from the list.",
                           MessageIcon::Exclamation));
        return;
    }
    openProjectFile(doc, services, path);
}

void clearRecentProjects(Document& doc, Services& services)
{
    storeList(doc, services, {});
}

} // namespace kg
