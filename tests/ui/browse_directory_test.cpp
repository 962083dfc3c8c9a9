#include "support/scripted_dialogs.h"
#include "ui/frm_browse_directory.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kg {
namespace {

using test::ScriptedDialogs;

class BrowseDirectory : public ::testing::Test {
protected:
    BrowseDirectory()
    {
        QDir(folder.path()).mkpath("cells/moved");
        QFile file(folder.filePath("cells/moved/a.bmp"));
        file.open(QIODevice::WriteOnly);
    }

    QString verdict(FrmBrowseDirectory& form) { return form.findChild<QLabel*>("lblFoundFile")->text(); }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};

TEST_F(BrowseDirectory, FileModeJudgesEveryFolderAndReturnsTheJoinedPath)
{
    FrmBrowseDirectory form("a.bmp", folder.filePath("cells"), {folder.path()}, dialogs, nullptr);
    EXPECT_EQ(form.findChild<QLabel*>("lblFNOrMessage")->text(), "a.bmp");
    EXPECT_EQ(verdict(form), "         (File not found)");
    ASSERT_TRUE(form.openFolder(folder.filePath("cells/moved")));
    EXPECT_EQ(verdict(form), "    Matching File Found!");
    ASSERT_TRUE(form.openFolder(folder.filePath("cells")));
    EXPECT_EQ(verdict(form), "         (File not found)");

    form.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(form.inputText(), QDir::cleanPath(folder.filePath("cells")) + "/a.bmp");
}

TEST_F(BrowseDirectory, FolderModeReturnsTheFolderAndCancelReturnsNothing)
{
    FrmBrowseDirectory form("", folder.filePath("cells/moved"), {folder.path()}, dialogs, nullptr);
    EXPECT_TRUE(form.findChild<QLabel*>("lblFoundFile")->isHidden());
    EXPECT_EQ(form.findChild<QLabel*>("lblFNOrMessage")->text(),
              "Select the drive and directory you wish to use from the lists below:");
    form.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(form.inputText(), QDir::cleanPath(folder.filePath("cells/moved")));

    FrmBrowseDirectory cancelled("", folder.path(), {folder.path()}, dialogs, nullptr);
    cancelled.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_TRUE(cancelled.inputText().isEmpty());
}

TEST_F(BrowseDirectory, AtARootTheFileNameFollowsOneSeparator)
{
    FrmBrowseDirectory form("a.bmp", QDir::rootPath(), {QDir::rootPath()}, dialogs, nullptr);
    form.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(form.inputText(), QDir::rootPath() + "a.bmp");
}

TEST_F(BrowseDirectory, AnUnreadablePlaceIsRefusedAndTheListStays)
{
    const QString missing = folder.filePath("gone");
    FrmBrowseDirectory form("", folder.path(), {folder.path(), missing}, dialogs, nullptr);
    dialogs.answerMessage();
    form.chooseDrive(1);
    const Message message = dialogs.messages().at(0);
    EXPECT_EQ(message.text, "Cannot access selected drive.  Is a disk properly inserted?");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(form.currentFolder(), QDir::cleanPath(folder.path()));
}

} // namespace
} // namespace kg
