#include "support/scripted_dialogs.h"
#include "ui/frm_browse_directory.h"
#include "ui/frm_file_mia.h"
#include "ui/qt_project_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

// A shown folder browser on a folder with two subfolders, the second with one of its own:
// whatever the first click of a double click does moves "deeper" under the pointer.
class BrowseDirectoryList : public BrowseDirectory {
protected:
    BrowseDirectoryList()
    {
        QDir(folder.path()).mkpath("a");
        QDir(folder.path()).mkpath("b/deeper");
        form = std::make_unique<FrmBrowseDirectory>("", folder.path(), QStringList{folder.path()}, dialogs,
                                                    nullptr);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QListWidget* list() { return form->findChild<QListWidget*>("DirList"); }

    QListWidgetItem* item(const QString& name)
    {
        const QList<QListWidgetItem*> found = list()->findItems(name, Qt::MatchEndsWith);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }

    QPoint centreOf(const QString& name) { return list()->visualItemRect(item(name)).center(); }

    QString path(const char* name) const { return QDir::cleanPath(folder.filePath(name)); }

    std::unique_ptr<FrmBrowseDirectory> form;
};

TEST_F(BrowseDirectoryList, ASingleClickSelectsAndDoesNotEnter)
{
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centreOf(" b"));
    EXPECT_EQ(form->currentFolder(), QDir::cleanPath(folder.path()));
    EXPECT_EQ(list()->currentItem(), item(" b"));
}

TEST_F(BrowseDirectoryList, ADoubleClickEntersTheFolderUnderThePointerOnly)
{
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, centreOf(" b"));
    EXPECT_EQ(form->currentFolder(), path("b"));
}

TEST_F(BrowseDirectoryList, EnterOpensTheSelectedFolderAndKeepsTheDialogOpen)
{
    list()->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        ASSERT_TRUE(form->openFolder(folder.path()));
        list()->setCurrentItem(item(" a"));
        QTest::keyClick(list(), key);
        EXPECT_EQ(form->currentFolder(), path("a")) << key;
        EXPECT_TRUE(form->isVisible()) << key;
        EXPECT_TRUE(form->inputText().isEmpty()) << key;
    }
}

// The project's bitmap and its points list are both missing: after the first is found,
// the browser for the second starts in the folder where the first was.
TEST_F(BrowseDirectory, TheSecondMissingFileIsLookedForWhereTheFirstWasFound)
{
    QDir(folder.path()).mkpath("found");
    const QString found = QDir::cleanPath(folder.filePath("found"));
    const std::string gone = folder.filePath("gone").toStdString();
    QtProjectPrompts prompts(nullptr, dialogs);

    QStringList startedIn;
    // Answers each modal dialog as it comes up: the notice with Locate File, the
    // browser with `answer` after noting where it started.
    auto answerDialogs = [&](std::function<void(FrmBrowseDirectory&)> answer) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, answer, &startedIn] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* notice = qobject_cast<FrmFileMIA*>(modal)) {
                notice->findChild<QPushButton*>("cmdLocateFile")->click();
            } else if (auto* browser = qobject_cast<FrmBrowseDirectory*>(modal)) {
                startedIn << browser->currentFolder();
                answer(*browser);
                timer->deleteLater();
            }
        });
        timer->start(10);
    };

    answerDialogs([&](FrmBrowseDirectory& browser) {
        browser.openFolder(found);
        browser.findChild<QPushButton*>("cmdOK")->click();
    });
    EXPECT_EQ(prompts.locateMissingFile(gone + "/cell.bmp"), (found + "/cell.bmp").toStdString());

    answerDialogs([](FrmBrowseDirectory& browser) { browser.findChild<QPushButton*>("cmdCancel")->click(); });
    EXPECT_EQ(prompts.locateMissingFile(gone + "/cell.pnt"), std::nullopt);
    EXPECT_EQ(startedIn.value(1), found);

    // A remembered folder that has gone since is not where the next browser starts.
    ASSERT_TRUE(QDir(found).removeRecursively());
    answerDialogs([](FrmBrowseDirectory& browser) { browser.findChild<QPushButton*>("cmdCancel")->click(); });
    prompts.locateMissingFile(folder.filePath("cell.pnt").toStdString());
    EXPECT_EQ(startedIn.value(2), QDir::cleanPath(folder.path()));
}

} // namespace
} // namespace kg
