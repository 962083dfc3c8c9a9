#include "commands/start_up.h"
#include "profiled_store.h"
#include "support/scripted_dialogs.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace kg {
namespace {

using test::Prompt;
using test::ScriptedDialogs;

// A window with scripted dialogs and a small grey bitmap of 100 pixels per cm.
class ProjectFlow : public ::testing::Test {
protected:
    ProjectFlow()
    {
        QImage picture(200, 150, QImage::Format_Grayscale8);
        picture.fill(200);
        picture.setDotsPerMeterX(10000);
        picture.setDotsPerMeterY(10000);
        bitmapPath = folder.filePath("cell01.bmp").toStdString();
        EXPECT_TRUE(picture.save(QString::fromStdString(bitmapPath), "BMP"));
        window.resize(800, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void trigger(const char* name) { window.menuBinder().action(name)->trigger(); }

    QWidget* picture() { return window.imageView().findChild<QWidget*>("picMain"); }

    void click(int x, int y) { QTest::mouseClick(picture(), Qt::LeftButton, {}, QPoint(x, y)); }

    void createProject()
    {
        dialogs.answerOpenFile(bitmapPath).answerInitialSettings("set A", 1000);
        trigger("mnuNewProject");
    }

    std::string projectPath(const char* name) const { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
    std::string bitmapPath;
    Document doc;
    Menus menus;
    StatusBar status;
    ScriptedDialogs dialogs;
    test::ProfiledStore settings;
    MainWindow window{doc, menus, status, settings.store, dialogs.asPrompts()};
};

TEST_F(ProjectFlow, NewProjectTraceAtTwoZoomsSaveAndReopen)
{
    createProject();
    const Prompt& bitmapDialog = dialogs.prompts().at(0);
    EXPECT_EQ(bitmapDialog.file.title, "Select an image file for this project:");
    // Every kind the program opens first, and the bitmaps' own filter still there.
    EXPECT_EQ(bitmapDialog.file.filter.rfind("Images (*.bmp;*.tif;*.tiff;*.png;*.jpg;*.jpeg)|", 0), 0u);
    EXPECT_NE(bitmapDialog.file.filter.find("|Windows Bitmap (*.bmp)|*.bmp|"), std::string::npos);
    EXPECT_TRUE(bitmapDialog.file.mustExist);
    EXPECT_EQ(dialogs.prompts().at(1).projectName, "cell01");
    EXPECT_TRUE(dialogs.prompts().at(1).modal);

    MeasuringSet& set = doc.set;
    EXPECT_TRUE(doc.project.ImageOpen);
    EXPECT_FLOAT_EQ(set.ImageResolution, 100);
    EXPECT_EQ(set.ChromosomeNumber, 1);
    EXPECT_EQ(status.text(1), "Project: (Not saved)   ");
    EXPECT_EQ(status.text(2), "Set ID: set A   ");
    EXPECT_EQ(status.text(3), "Mag:  1000 (1:1)   ");
    EXPECT_TRUE(menus.item("mnuChromosome").visible);

    click(10, 10);
    click(10, 40);
    trigger("mnuZoomIn");
    EXPECT_EQ(status.text(3), "Mag: 2000 (2:1)   "); // the repaint writes it without the leading blank
    click(20, 140);                                  // the pen moved to (20, 80) with the zoom
    EXPECT_FLOAT_EQ(set.TraceLength, 60);
    QTest::mouseDClick(picture(), Qt::LeftButton, {}, QPoint(20, 140));
    EXPECT_EQ(status.text(4), "Chromosome #1 finished.");
    EXPECT_FLOAT_EQ(set.Chromosomes[1].TotalLength, 60);
    const std::vector<Mark> marks(set.Marks.begin() + 1, set.Marks.end());

    dialogs.answerSaveFile(projectPath("cell01.kgx"));
    trigger("mnuSaveProject");
    const Prompt& saveDialog = dialogs.prompts().back();
    EXPECT_EQ(saveDialog.file.title, "Choose a folder and enter a name for this project:");
    EXPECT_EQ(saveDialog.file.presetName, "cell01");
    EXPECT_TRUE(saveDialog.file.confirmOverwrite);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_TRUE(set.ProjectHasFile);
    EXPECT_EQ(status.text(1), "Project: cell01.kgx   ");

    dialogs.answerOpenFile(projectPath("cell01.kgx"));
    trigger("mnuOpenProject");
    EXPECT_EQ(set.ChromosomeNumber, 2);
    EXPECT_FLOAT_EQ(set.Chromosomes[1].TotalLength, 60);
    ASSERT_EQ(set.markCount(), static_cast<int>(marks.size()));
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(set.Marks[i + 1].X, marks[i].X);
        EXPECT_EQ(set.Marks[i + 1].Y, marks[i].Y);
        EXPECT_EQ(set.Marks[i + 1].Code, marks[i].Code);
    }
    EXPECT_EQ(doc.view.ZoomLevel, 1);
    EXPECT_EQ(status.text(4), "Current chromosome:  1 of  1   ");
}

TEST_F(ProjectFlow, AfterADoubleClickTheNextClickStartsANewChromosome)
{
    createProject();
    click(10, 10);
    click(10, 40);
    QTest::mouseDClick(picture(), Qt::LeftButton, {}, QPoint(10, 40));
    click(60, 10);
    const MeasuringSet& set = doc.set;
    EXPECT_EQ(set.ChromosomeNumber, 2);
    EXPECT_EQ(set.Marks.back().Code, codes::chromosomeStart);
    EXPECT_FLOAT_EQ(set.TraceLength, 0);
    EXPECT_FLOAT_EQ(set.Chromosomes[1].TotalLength, 30);
}

TEST_F(ProjectFlow, AnnotationsCommentsAndExportSurviveASaveAndReopen)
{
    createProject();
    click(10, 10);
    click(40, 10);
    QTest::mouseDClick(picture(), Qt::LeftButton, {}, QPoint(40, 10));

    doc.set.ProjectChanged = false;
    QTest::keyPress(picture(), Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(picture(), Qt::LeftButton, Qt::ControlModifier, QPoint(100, 50));
    QTest::keyRelease(picture(), Qt::Key_A, Qt::ControlModifier);
    auto* entry = window.findChild<QLineEdit*>("txtAddText");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    QTest::keyClicks(entry, "Chr 1");
    window.findChild<QDialog*>("frmAddText")->findChild<QPushButton*>("cmdOK")->click();
    ASSERT_EQ(doc.set.TextNotes.size(), 1u);
    EXPECT_EQ(doc.set.TextNotes[0].Text, "Chr 1");
    EXPECT_FLOAT_EQ(doc.set.TextNotes[0].X, 102);
    EXPECT_TRUE(doc.set.ProjectChanged);

    doc.comments.setPlainText("Banding is faint on the left arm.");
    dialogs.answerSaveFile(projectPath("cell01.kgx"));
    trigger("mnuSaveProject");
    ASSERT_FALSE(doc.set.ProjectChanged);

    doc.comments.clear();
    doc.set.ProjectChanged = false;
    dialogs.answerOpenFile(projectPath("cell01.kgx"));
    trigger("mnuOpenProject");
    ASSERT_EQ(doc.set.TextNotes.size(), 1u);
    EXPECT_EQ(doc.set.TextNotes[0].Text, "Chr 1");
    EXPECT_EQ(doc.comments.toPlainText(), "Banding is faint on the left arm.");
    EXPECT_FALSE(doc.set.ProjectChanged);

    trigger("mnuZoomIn");
    const std::string copy = projectPath("Tracing of cell01.bmp");
    dialogs.answerSaveFile(copy);
    trigger("mnuImageSaveTracing");
    EXPECT_EQ(dialogs.prompts().back().file.presetName, "Tracing of cell01");
    const QImage written(QString::fromStdString(copy));
    EXPECT_EQ(written.size(), QSize(200, 150));
    EXPECT_EQ(written.pixelColor(25, 10), QColor(0, 255, 255)); // the traced segment, on white
    EXPECT_EQ(written.pixelColor(150, 140), QColor(Qt::white));
    EXPECT_EQ(written.dotsPerMeterX(), 10000);
    EXPECT_EQ(doc.view.ZoomLevel, 2);
}

TEST_F(ProjectFlow, AMovedBitmapIsFoundThroughTheMissingFileDialogs)
{
    createProject();
    click(10, 10);
    QTest::mouseDClick(picture(), Qt::LeftButton, {}, QPoint(10, 10));
    dialogs.answerSaveFile(projectPath("cell01.kgx"));
    trigger("mnuSaveProject");
    ASSERT_TRUE(QDir(folder.path()).mkdir("moved"));
    const QString moved = folder.filePath("moved/cell01.bmp");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(bitmapPath), moved));

    dialogs.answerOpenFile(projectPath("cell01.kgx")).answerLocateMissingFile(moved.toStdString());
    trigger("mnuOpenProject");
    EXPECT_EQ(dialogs.prompts().back().path, bitmapPath);
    EXPECT_EQ(doc.set.ImagePath, moved.toStdString());
    EXPECT_TRUE(doc.project.ImageOpen);
    EXPECT_FALSE(doc.set.ProjectChanged); // the new place reaches the file with the next save
}

TEST_F(ProjectFlow, TheCommandLineOpensOnlyExistingProjectFiles)
{
    createProject();
    dialogs.answerSaveFile(projectPath("set1.KGX"));
    trigger("mnuSaveProject");
    QFile::copy(QString::fromStdString(projectPath("set1.KGX")),
                QString::fromStdString(projectPath("set1.kgx.bak")));

    Document otherDoc;
    Menus otherMenus;
    StatusBar otherStatus;
    ScriptedDialogs otherDialogs;
    test::ProfiledStore otherSettings;
    MainWindow other(otherDoc, otherMenus, otherStatus, otherSettings.store, otherDialogs.asPrompts());
    openFromCommandLine(otherDoc, other.services(), projectPath("set1.kgx.bak"));
    openFromCommandLine(otherDoc, other.services(), projectPath("missing.kgx"));
    EXPECT_FALSE(otherDoc.project.ImageOpen);
    openFromCommandLine(otherDoc, other.services(), projectPath("set1.KGX"));
    EXPECT_TRUE(otherDoc.project.ImageOpen);
    EXPECT_EQ(otherDoc.set.SetID, "set A");
}

TEST_F(ProjectFlow, ClicksNearTheRightEdgeScrollTheViewWhenAutoScrollIsOn)
{
    QImage large(2000, 1500, QImage::Format_Grayscale8);
    large.fill(180);
    const QString path = folder.filePath("large.bmp");
    ASSERT_TRUE(large.save(path, "BMP"));
    dialogs.answerOpenFile(path.toStdString()).answerInitialSettings("large", 400);
    trigger("mnuNewProject");
    const int width = window.imageView().width();

    trigger("mnuAutoScroll");
    EXPECT_EQ(menus.item("mnuAutoScroll").caption, "Enable A&utomatic Scrolling");
    click(width - 30, 100);
    EXPECT_EQ(doc.view.ViewLeft, 0);

    trigger("mnuAutoScroll");
    EXPECT_EQ(menus.item("mnuAutoScroll").caption, "Disable A&utomatic Scrolling");
    click(width - 30, 100);
    EXPECT_EQ(doc.view.ViewLeft, -40); // 2 % of the picture's width
}

TEST(ProjectFlowComments, CommentsNeedAProjectAndEditingThemChangesIt)
{
    Document doc;
    Menus menus;
    StatusBar status;
    ScriptedDialogs dialogs;
    test::ProfiledStore settings;
    auto window = std::make_unique<MainWindow>(doc, menus, status, settings.store, dialogs.asPrompts());
    dialogs.answerMessage();
    window->menuBinder().action("mnuNotes")->trigger();
    EXPECT_EQ(dialogs.messages().at(0).text, "You must create or open a \nproject before entering notes.");

    doc.project.ImageOpen = true;
    window->menuBinder().action("mnuNotes")->trigger();
    auto* editor = window->findChild<QTextEdit*>("oleNotes");
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "faint bands");
    EXPECT_TRUE(doc.set.ProjectChanged);
    EXPECT_EQ(doc.project.Comments.kind, CommentsBlock::Kind::RichText);
    window.reset(); // with its comments window still open
}

TEST_F(ProjectFlow, ClosingWithAChromosomeInProgressFinishesItBeforeSaving)
{
    createProject();
    click(10, 10);
    click(10, 30);
    dialogs.answerMessage(MessageAnswer::Cancel);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialogs.messages().back().text, "Save project?");

    dialogs.answerMessage(MessageAnswer::Yes).answerSaveFile(std::nullopt);
    EXPECT_FALSE(window.close()); // the save did not happen, so nothing is discarded
    EXPECT_EQ(doc.set.ChromosomeNumber, 2);

    dialogs.answerMessage(MessageAnswer::Yes).answerSaveFile(projectPath("kept.kgx"));
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(projectPath("kept.kgx"))));
}

TEST_F(ProjectFlow, ZoomKeysWorkOnlyWithAnImage)
{
    QTest::keyClick(&window, Qt::Key_Equal);
    EXPECT_EQ(doc.view.ZoomLevel, 1);
    createProject();
    QTest::keyClick(&window, Qt::Key_Equal);
    EXPECT_EQ(doc.view.ZoomLevel, 2);
    QTest::keyClick(&window, Qt::Key_Minus);
    QTest::keyClick(&window, Qt::Key_Minus);
    EXPECT_EQ(doc.view.ZoomLevel, -2);
}

TEST_F(ProjectFlow, AFileThatIsNotABitmapLeavesTheOpenProjectAlone)
{
    createProject();
    click(5, 5);
    QFile text(folder.filePath("notes.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("PK not a bitmap at all, but long enough to hold a header of fifty-eight bytes....");
    text.close();

    dialogs.answerMessage(MessageAnswer::No).answerOpenFile(folder.filePath("notes.bmp").toStdString());
    dialogs.answerMessage();
    doc.set.ProjectChanged = true;
    trigger("mnuNewProject");
    EXPECT_EQ(dialogs.messages().back().text, "Sorry, this is not a valid Windows bitmap file.");
    EXPECT_EQ(doc.set.ImagePath, bitmapPath);
    EXPECT_TRUE(doc.project.ImageOpen);
    EXPECT_EQ(doc.set.markCount(), 1);
}

} // namespace
} // namespace kg
