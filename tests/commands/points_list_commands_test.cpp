#include "commands/points_list_commands.h"

#include "command_fixture.h"
#include "platform/menu_tree.h"
#include "storage/points_list_file.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

using test::fileBytes;
using test::fixtureBytes;
using test::fixturePath;
using test::writeBytes;

class PointsListCommands : public test::CommandFixture {
protected:
    void defineTypes(int count)
    {
        set.PointTypeCount = count;
        for (int t = 1; t <= count; ++t)
            set.pointType(t).Name = "type" + std::to_string(t);
    }
};

TEST_F(PointsListCommands, ReadingShowsTheTypesInBothMenus)
{
    defineTypes(5);
    set.PointsChanged = true;
    ASSERT_TRUE(readPointsList(doc, services, fixturePath("full.pnt")));

    EXPECT_EQ(set.PointTypeCount, 3);
    for (int k = 1; k <= limits::maxPointTypes; ++k) {
        for (const char* menu : {"mnuP", "mnuPoints"}) {
            const MenuItemState& item = menus.item(indexedName(menu, k));
            EXPECT_EQ(item.visible, k <= 3) << menu << k;
            EXPECT_EQ(item.caption, k <= 3 ? set.pointType(k).Name : "") << menu << k;
        }
    }
    EXPECT_EQ(menus.item("mnuP(2)").caption, "Begin FISH signal");
    for (const char* name : {"mnuBlankImportant", "mnuBlank17", "mnuBlank18", "mnuBlank57", "mnuSavePoints"})
        EXPECT_TRUE(menus.item(name).visible) << name;
    EXPECT_TRUE(menus.item("mnuSavePoints").enabled);
    EXPECT_EQ(project.ReportFormats.size(), 2u);
    EXPECT_TRUE(project.PointsLoaded);
    EXPECT_FALSE(set.PointsChanged);
}

TEST_F(PointsListCommands, AnInvalidListIsReportedAndChangesNothing)
{
    defineTypes(2);
    set.PointsChanged = true;
    project.ReportFormats.resize(1);
    const std::string path = tempPath("bad.pnt");
    // Cut inside the item before the last, so that the last one is missing.
    const std::string bytes = fixtureBytes("full.pnt");
    const std::size_t lastLine = bytes.rfind("\r\n", bytes.size() - 3) + 2;
    writeBytes(path, bytes.substr(0, lastLine - 3));

    dialogs.answerMessage();
    EXPECT_FALSE(readPointsList(doc, services, path));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Invalid File Format");
    EXPECT_EQ(set.PointTypeCount, 2);
    EXPECT_EQ(set.pointType(1).Name, "type1");
    EXPECT_EQ(project.ReportFormats.size(), 1u);
    EXPECT_TRUE(set.PointsChanged);
    EXPECT_FALSE(project.PointsLoaded);
    EXPECT_FALSE(menus.item("mnuBlankImportant").visible);
}

TEST_F(PointsListCommands, SavingWritesTheFormatsAndNamesTheFileInTheMenu)
{
    ASSERT_TRUE(readPointsList(doc, services, fixturePath("full.pnt")));
    set.PointsChanged = true;
    const std::string path = tempPath("own.pnt");
    ASSERT_TRUE(writePointsList(doc, services, path, false));
    EXPECT_EQ(fileBytes(path), fixtureBytes("full.pnt"));
    EXPECT_EQ(set.PointsFilePath, path);
    EXPECT_FALSE(set.PointsChanged);
    EXPECT_EQ(menus.item("mnuSavePoints").caption, "Save &Points File  (own.pnt)");
}

TEST_F(PointsListCommands, ACopyIsTheListsFileOnlyWhenItHadNone)
{
    for (const char* previous : {"", "(None)"}) {
        defineTypes(1);
        set.PointsFilePath = previous;
        set.PointsChanged = true;
        project.ReportFormats.resize(2);
        const std::string path = tempPath("first.pnt");
        ASSERT_TRUE(writePointsList(doc, services, path, true));
        EXPECT_EQ(decodePointsList(fileBytes(path)).ReportFormats.size(), 0u);
        EXPECT_EQ(set.PointsFilePath, path) << previous;
        EXPECT_FALSE(set.PointsChanged);
        EXPECT_EQ(menus.item("mnuSavePoints").caption, "Save &Points File  (first.pnt)");
    }

    // The list's own file still lacks the changes, so they must not count as saved.
    set.PointsChanged = true;
    ASSERT_TRUE(writePointsList(doc, services, tempPath("copy.pnt"), true));
    EXPECT_EQ(set.PointsFilePath, tempPath("first.pnt"));
    EXPECT_TRUE(set.PointsChanged);
    EXPECT_EQ(menus.item("mnuSavePoints").caption, "Save &Points File  (first.pnt)");
}

TEST_F(PointsListCommands, ARefusedSaveTellsWhyAndWritesNothing)
{
    defineTypes(1);
    set.pointType(1).Name = "a \"quoted\" name";
    set.PointsChanged = true;
    dialogs.answerMessage();
    EXPECT_FALSE(writePointsList(doc, services, tempPath("x.pnt"), false));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The name of point type 1 contains \"\"\", which a points-list file cannot store.");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(tempPath("x.pnt"))));
    EXPECT_TRUE(set.PointsChanged);
}

} // namespace
} // namespace kg
