#include "commands/recent_projects.h"

#include "command_fixture.h"
#include "commands/profile_keys.h"
#include "commands/project_commands.h"
#include "commands/project_menu_commands.h"
#include "commands/start_up.h"
#include "model/completion.h"
#include "model/tracing.h"
#include "platform/menu_tree.h"
#include "view/image_loading.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kg {
namespace {

// A profile that has had its first run, and an open project that can be saved.
class RecentProjects : public test::CommandFixture {
protected:
    RecentProjects()
    {
        dialogs.answerMessage();
        startUp(doc, services, nullptr);
        dialogs.clearPrompts();

        openMeasuredProject("cell.bmp");
    }

    std::vector<std::string> list() const { return recentProjects(doc, settings); }
    // A project path as the list shows it.
    std::string listed(const std::string& name) const
    {
        return QDir::toNativeSeparators(dir.filePath(QString::fromStdString(name))).toStdString();
    }
    std::string caption(int number) const { return menus.item(indexedName("mnuRecent", number)).caption; }
    bool shown(int number) const { return menus.item(indexedName("mnuRecent", number)).visible; }

    void saveAs(const std::string& name)
    {
        dialogs.answerSaveFile(tempPath(name));
        ASSERT_TRUE(saveProjectAs(doc, services));
    }
};

TEST_F(RecentProjects, TheEightLastAreKeptOnceEachMostRecentFirstPerProfile)
{
    EXPECT_FALSE(menus.item("mnuRecent").enabled);
    for (int k = 1; k <= 10; ++k)
        rememberProject(doc, services, tempPath(QStringLiteral("p%1.kgx").arg(k).toStdString()));
    ASSERT_EQ(list().size(), 8u);
    EXPECT_EQ(list().front(), listed("p10.kgx"));
    EXPECT_EQ(list().back(), listed("p3.kgx"));

    // The same file by another path moves up instead of coming twice.
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    rememberProject(doc, services, tempPath("sub/../p5.kgx"));
    EXPECT_EQ(list(), (std::vector<std::string>{listed("p5.kgx"), listed("p10.kgx"), listed("p9.kgx"),
                                                listed("p8.kgx"), listed("p7.kgx"), listed("p6.kgx"),
                                                listed("p4.kgx"), listed("p3.kgx")}));
    EXPECT_TRUE(menus.item("mnuRecent").enabled);
    EXPECT_EQ(caption(1), "&1 p5.kgx");
    EXPECT_EQ(caption(8), "&8 p3.kgx");

    // Two entries of one name show where they are; an "&" is shown, not taken as an access key.
    rememberProject(doc, services, tempPath("A&B.kgx"));
    rememberProject(doc, services, tempPath("sub/p6.kgx"));
    EXPECT_EQ(caption(1), "&1 " + listed("sub/p6.kgx"));
    EXPECT_EQ(caption(2), "&2 A&&B.kgx");
    EXPECT_EQ(caption(8), "&8 " + listed("p6.kgx"));

    // Another profile has a list of its own.
    const std::vector<std::string> first = list();
    settings.createKey(profileKeys::userKey(2));
    doc.profiles.CurrentUser = 2;
    showRecentProjects(doc, services);
    EXPECT_TRUE(list().empty());
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(menus.item("mnuRecent").enabled);
    doc.profiles.CurrentUser = 1;
    EXPECT_EQ(list(), first);

    clearRecentProjects(doc, services);
    EXPECT_TRUE(list().empty());
    for (int k = 1; k <= recentProjectItems; ++k)
        EXPECT_FALSE(shown(k)) << k;
    EXPECT_FALSE(menus.item("mnuRecent").enabled);
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(RecentProjects, SavingAndOpeningPutTheProjectFirstAndAMissingOneIsDropped)
{
    saveAs("a.kgx");
    saveAs("b.kgx");
    EXPECT_EQ(list(), (std::vector<std::string>{listed("b.kgx"), listed("a.kgx")}));

    // A choice goes through Open's question: cancelled, nothing opens.
    set.ProjectChanged = true;
    dialogs.answerMessage(MessageAnswer::Cancel);
    openRecentProject(doc, services, 2);
    EXPECT_EQ(dialogs.messages().back().text, "Do you want to save the\ncurrent project?");
    EXPECT_EQ(set.ProjectPath, tempPath("b.kgx"));

    dialogs.answerMessage(MessageAnswer::No);
    openRecentProject(doc, services, 2);
    EXPECT_EQ(set.ProjectPath, listed("a.kgx"));
    EXPECT_EQ(set.Chromosomes[1].TotalLength, 25);
    EXPECT_EQ(list(), (std::vector<std::string>{listed("a.kgx"), listed("b.kgx")}));
    EXPECT_EQ(caption(1), "&1 a.kgx");

    // A file that is gone is dropped with a message before anything is asked.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(tempPath("b.kgx"))));
    set.ProjectChanged = true;
    dialogs.clearPrompts();
    dialogs.answerMessage();
    openRecentProject(doc, services, 2);
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The project " + listed("b.kgx") + "\ncould not be found and was removed from the list.");
    EXPECT_EQ(list(), std::vector<std::string>{listed("a.kgx")});
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(set.ProjectPath, listed("a.kgx"));

    // One that is there but no file says what it is, without opening it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(tempPath("b.kgx"))));
    rememberProject(doc, services, tempPath("b.kgx"));
    dialogs.clearPrompts();
    dialogs.answerMessage();
    openRecentProject(doc, services, 1);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The project " + listed("b.kgx") +
                  "\nis a folder, not a project file, and was removed from the list.");
}

} // namespace
} // namespace kg
