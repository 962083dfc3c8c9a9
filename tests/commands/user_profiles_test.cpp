#include "commands/user_profiles.h"

#include "command_fixture.h"
#include "commands/preferences_editor.h"
#include "commands/project_menu_commands.h"
#include "commands/start_up.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>

namespace kg {
namespace {

using test::Prompt;

const std::string program = "Software\\Karyographer";
const std::string users = "Software\\Karyographer\\Users";
const std::string user1 = "Software\\Karyographer\\Users\\User 1";
const std::string user2 = "Software\\Karyographer\\Users\\User 2";

// Every value of a store as "key|name" -> text, and the keys as "key|".
std::map<std::string, std::string> contentOf(const SettingsStore& store)
{
    std::map<std::string, std::string> content;
    for (const std::string& key : store.keys()) {
        content[key + "|"] = "";
        for (const std::string& name : store.valueNames(key))
            content[key + "|" + name] = store.value(key, name);
    }
    return content;
}

const char* const firstRunMessage = "     Default user settings have been created.\n"
                                    "     You may set up your own preferences by\n"
                                    "selecting 'User Preferences' from the 'File' menu.";

class UserProfiles : public test::CommandFixture {
protected:
    void startOn(SettingsStore* older = nullptr) { startUp(doc, services, older); }
    void firstStart()
    {
        dialogs.answerMessage();
        startOn();
        dialogs.clearPrompts();
    }
    std::string home() const { return QDir::homePath().toStdString(); }
};

TEST_F(UserProfiles, AFirstRunCreatesExactlyTheDefaultsAndSaysSoOnce)
{
    dialogs.answerMessage();
    startOn();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, firstRunMessage);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);

    const std::map<std::string, std::string> expected = {
        {"Software|", ""},
        {program + "|", ""},
        {program + "|CurrentVersion", "3.01"},
        {program + "|Maximized", "False"},
        {program + "|ScreenWidth", "0"},
        {program + "|WindowWidth", "0"},
        {program + "|WindowHeight", "0"},
        {program + "|WindowLeft", "0"},
        {program + "|WindowTop", "0"},
        {users + "|", ""},
        {users + "|NumOfUsers", "1"},
        {users + "|CurrentUser", "1"},
        {users + "|User 1", "(Default)"},
        {user1 + "|", ""},
        {user1 + "|ImagesDir", home()},
        {user1 + "|PointsDir", home()},
        {user1 + "|ProjectsDir", home()},
        {user1 + "|AutoScroll", "True"},
        {user1 + "|RMMenu", "True"},
        {user1 + "|Cursor", "2"},
        {user1 + "|DblClkStart", "False"},
        {user1 + "|DefaultEuColor", "16776960"},
        {user1 + "|DefaultHetColor", "16711935"},
    };
    EXPECT_EQ(contentOf(settings), expected);
    EXPECT_EQ(prefs.EuColor, colors::cyan);
    EXPECT_EQ(prefs.ImagesDir, home());
    EXPECT_TRUE(prefs.RMMenu && prefs.AutoScroll);
    EXPECT_EQ(menus.item("mnuAutoScroll").caption, "Disable A&utomatic Scrolling");
    EXPECT_EQ(doc.profiles.UserNames.at(1), "(Default)");

    // The next start finds its profile and asks nothing.
    Document next;
    Services again{dialogs.asPrompts(), menus, status, window, settings};
    dialogs.clearPrompts();
    startUp(next, again, nullptr);
    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_EQ(next.profiles.CurrentUser, 1);
}

TEST_F(UserProfiles, TheSettingsOfAnOlderPerMachineVersionAreMovedWithoutAMessage)
{
    QTemporaryDir olderFolder;
    QtSettingsStore older(olderFolder.path());
    older.createKey(users);
    older.setValue(users, "CurrentUser", "2");
    older.setValue(users, "NumOfUsers", "3");
    for (int i = 1; i <= 3; ++i) {
        const std::string key = users + "\\User " + std::to_string(i);
        older.setValue(users, "User " + std::to_string(i), "person " + std::to_string(i));
        older.createKey(key);
        older.setValue(key, "ImagesDir", "/images/" + std::to_string(i));
        older.setValue(key, "Cursor", i == 2 ? "99" : "2");
        older.setValue(key, "RMMenu", "False");
    }
    startOn(&older);

    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_EQ(doc.profiles.CurrentUser, 2);
    EXPECT_EQ(doc.profiles.UserNames, (std::vector<std::string>{"", "person 1", "person 2", "person 3"}));
    EXPECT_EQ(prefs.ImagesDir, "/images/2");
    EXPECT_EQ(prefs.CursorStyle, 99);
    EXPECT_FALSE(prefs.RMMenu);
    EXPECT_EQ(settings.value(users + "\\User 3", "DefaultEuColor"), "16776960");
    EXPECT_EQ(settings.value(users + "\\User 3", "DblClkStart"), "False");
    EXPECT_FALSE(older.keyExists(program));
}

TEST_F(UserProfiles, ANewUserBecomesCurrentWithWhatTheDialogShows)
{
    firstStart();
    dialogs
        .answerPreferences([](PreferencesEditor& editor) {
            editor.setRightButtonShowsMenu(false);
            editor.setAutoScrollBox(false);
            editor.newUser();
            EXPECT_EQ(editor.userNames(), (std::vector<std::string>{"(Default)", "Ann"}));
            EXPECT_EQ(editor.selectedUser(), 1);
        })
        .answerEnterText(std::string("Ann"));
    CommandTable table;
    registerProjectCommands(table, doc, services);
    (*table.find("mnuPrefs"))();

    const Prompt& name = dialogs.prompts().at(1);
    EXPECT_EQ(name.kind, Prompt::Kind::EnterText);
    EXPECT_EQ(name.prompt, "Please enter a name for the new user.");
    EXPECT_EQ(name.title, "New User");
    EXPECT_EQ(name.maximumLength, 15);
    EXPECT_EQ(settings.value(users, "NumOfUsers"), " 2");
    EXPECT_EQ(settings.value(users, "CurrentUser"), " 2");
    EXPECT_EQ(settings.value(users, "User 2"), "Ann");
    EXPECT_TRUE(settings.keyExists(user2));
    EXPECT_EQ(settings.value(user2, "RMMenu"), "False");
    EXPECT_EQ(settings.value(user2, "AutoScroll"), "False");
    EXPECT_EQ(settings.value(user2, "ImagesDir"), home());
    EXPECT_EQ(doc.profiles.CurrentUser, 2);
    EXPECT_FALSE(prefs.AutoScroll);
}

TEST_F(UserProfiles, TheDialogsControlsStoreAtOnceButTheScrollingBoxStoresNothing)
{
    firstStart();
    PreferencesEditor editor(doc, services);
    editor.load();
    editor.setAutoScrollBox(false);
    EXPECT_EQ(settings.value(user1, "AutoScroll"), "True");
    EXPECT_TRUE(prefs.AutoScroll);

    editor.setCursorStyle(99);
    EXPECT_EQ(settings.value(user1, "Cursor"), "99");
    EXPECT_EQ(window.pointer, ViewPointer::CursorStyle);
    editor.setRightButtonShowsMenu(false);
    EXPECT_EQ(settings.value(user1, "RMMenu"), "False");
    EXPECT_FALSE(prefs.RMMenu);

    QTemporaryDir chosen;
    dialogs.answerBrowseFolder(chosen.path().toStdString()).answerBrowseFolder(std::nullopt);
    editor.changeFolder(PreferencesEditor::Folder::Points);
    EXPECT_EQ(dialogs.prompts().at(0).startFolder, home());
    EXPECT_EQ(settings.value(user1, "PointsDir"), chosen.path().toStdString());
    EXPECT_EQ(prefs.PointsDir, chosen.path().toStdString());
    editor.changeFolder(PreferencesEditor::Folder::Points); // cancelled
    EXPECT_EQ(prefs.PointsDir, chosen.path().toStdString());
}

TEST_F(UserProfiles, ACancelledColourDialogMeansCyanAndAnOpenImageIsRedrawn)
{
    firstStart();
    project.ImageOpen = true;
    PreferencesEditor editor(doc, services);
    editor.load();
    dialogs.answerChooseColor(rgb(0, 128, 0)).answerChooseColor(std::nullopt);
    editor.changeEuColor();
    EXPECT_EQ(prefs.EuColor, rgb(0, 128, 0));
    EXPECT_EQ(settings.value(user1, "DefaultEuColor"), std::to_string(rgb(0, 128, 0)));
    const int repaints = window.pictureChanges;
    editor.changeEuColor();
    EXPECT_EQ(prefs.EuColor, colors::cyan);
    EXPECT_EQ(settings.value(user1, "DefaultEuColor"), "16776960");
    EXPECT_EQ(window.pictureChanges, repaints + 1);
}

TEST_F(UserProfiles, ListClicksWhileTheProfileLoadsAreIgnored)
{
    firstStart();
    PreferencesEditor editor(doc, services);
    editor.load();
    dialogs.answerEnterText(std::string("Bo"));
    editor.newUser();
    editor.onLoaded([&editor] { editor.chooseUser(1); }); // the list filling itself
    editor.chooseUser(0);
    EXPECT_EQ(doc.profiles.CurrentUser, 1);
    EXPECT_EQ(settings.value(users, "CurrentUser"), " 1");
}

TEST_F(UserProfiles, NoUserBeyondTheTwoHundredFiftyFifth)
{
    firstStart();
    settings.setValue(users, "NumOfUsers", " 255");
    PreferencesEditor editor(doc, services);
    editor.load();
    const auto before = contentOf(settings);
    dialogs.answerMessage();
    editor.newUser();
    EXPECT_EQ(dialogs.prompts().size(), 1u) << "no name is asked for";
    EXPECT_EQ(contentOf(settings), before);
}

TEST_F(UserProfiles, TheStoredPlacementIsUsedOnlyWhenItFits)
{
    const struct {
        const char* maximized;
        int width;
        int height;
        StartPlacement::Kind kind;
    } cases[] = {
        {"False", 12000, 9000, StartPlacement::Kind::Stored},
        {"False", 1999, 9000, StartPlacement::Kind::Default},
        {"False", 12000, 1999, StartPlacement::Kind::Default},
        {"False", 2000, 2000, StartPlacement::Kind::Stored},
        {"False", 19201, 9000, StartPlacement::Kind::Default}, // wider than the screen
        {"False", 0, 0, StartPlacement::Kind::Default},        // as a first run leaves it
        {"True", 0, 0, StartPlacement::Kind::Maximized},
    };
    settings.createKey(program);
    for (const auto& c : cases) {
        settings.setValue(program, "Maximized", c.maximized);
        settings.setValue(program, "WindowWidth", std::to_string(c.width));
        settings.setValue(program, "WindowHeight", std::to_string(c.height));
        settings.setValue(program, "WindowTop", "300");
        settings.setValue(program, "WindowLeft", "450");
        const StartPlacement placement = startPlacement(settings, 19200);
        EXPECT_EQ(placement.kind, c.kind) << c.width << " x " << c.height;
        if (placement.kind == StartPlacement::Kind::Stored) {
            EXPECT_EQ(placement.stored.width, c.width);
            EXPECT_EQ(placement.stored.left, 450);
            EXPECT_EQ(placement.stored.top, 300);
        }
    }
}

TEST_F(UserProfiles, ClosingStoresTheScrollingAndThePlacementExitOnlyThePlacement)
{
    firstStart();
    prefs.AutoScroll = false;
    window.placement = WindowPlacement{false, 19200, 12000, 9000, 300, 450};
    EXPECT_TRUE(leaveByExit(doc, services));
    EXPECT_EQ(settings.value(user1, "AutoScroll"), "True");
    EXPECT_EQ(settings.value(program, "WindowWidth"), "12000");
    EXPECT_EQ(settings.value(program, "ScreenWidth"), "19200");

    window.placement.maximized = true;
    EXPECT_TRUE(leaveByClosing(doc, services));
    EXPECT_EQ(settings.value(user1, "AutoScroll"), "False");
    EXPECT_EQ(settings.value(program, "Maximized"), "True");
}

TEST_F(UserProfiles, TheProfilesFoldersAreWhereTheFileDialogsStart)
{
    QTemporaryDir images;
    QTemporaryDir points;
    QTemporaryDir projects;
    prefs.ImagesDir = images.path().toStdString();
    prefs.PointsDir = points.path().toStdString();
    prefs.ProjectsDir = projects.path().toStdString();
    dialogs.answerOpenFile(std::nullopt).answerOpenFile(std::nullopt).answerOpenFile(std::nullopt);
    newProject(doc, services);
    openProject(doc, services);
    openPointsList(doc, services);
    ASSERT_EQ(dialogs.prompts().size(), 3u);
    EXPECT_EQ(dialogs.prompts()[0].file.initialFolder, prefs.ImagesDir);
    EXPECT_EQ(dialogs.prompts()[1].file.initialFolder, prefs.ProjectsDir);
    EXPECT_EQ(dialogs.prompts()[2].file.initialFolder, prefs.PointsDir);
}

TEST_F(UserProfiles, AFolderThatIsGoneStartsTheDialogsAtHome)
{
    QTemporaryDir there;
    EXPECT_EQ(startFolder(there.path().toStdString()), there.path().toStdString());
    EXPECT_EQ(startFolder(there.filePath("gone").toStdString()), home());
    EXPECT_EQ(startFolder("-1"), home());
}

TEST_F(UserProfiles, AStoreThatCannotBeWrittenIsToldOnceAndTheDefaultsServe)
{
    QTemporaryDir folder;
    test::writeBytes(folder.filePath("plain file").toStdString(), "x");
    QtSettingsStore unwritable(folder.filePath("plain file") + "/settings");
    Services onIt{dialogs.asPrompts(), menus, status, window, unwritable};
    dialogs.answerMessage().answerMessage();
    startUp(doc, onIt, nullptr);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].text.rfind("Your preferences cannot be saved", 0), 0u);
    EXPECT_TRUE(prefs.RMMenu);
    EXPECT_EQ(prefs.CursorStyle, 2);

    PreferencesEditor editor(doc, onIt);
    editor.load();
    editor.setCursorStyle(99); // not told again
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(UserProfiles, ASettingsFileSetAsideIsToldOnceBeforeTheFirstRunsNotice)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath("Karyographer.ini")));
    QtSettingsStore setAside(folder.path());
    Services onIt{dialogs.asPrompts(), menus, status, window, setAside};
    dialogs.answerMessage().answerMessage();
    startUp(doc, onIt, nullptr);
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_NE(dialogs.messages()[0].text.find("is a folder, not a regular file.\nIt was set aside"),
              std::string::npos);
    EXPECT_EQ(prefs.CursorStyle, 2);

    PreferencesEditor editor(doc, onIt);
    editor.load();
    editor.setCursorStyle(1); // the store is in memory, and that was said
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

} // namespace
} // namespace kg
