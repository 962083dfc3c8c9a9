#include "commands/start_up.h"
#include "commands/user_profiles.h"
#include "model/measuring_set.h"
#include "profiled_store.h"
#include "support/scripted_dialogs.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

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

    // A new project on a grey bitmap far larger than the window.
    void createLargeProject()
    {
        QImage large(2000, 1500, QImage::Format_Grayscale8);
        large.fill(180);
        const QString path = folder.filePath("large.bmp");
        ASSERT_TRUE(large.save(path, "BMP"));
        dialogs.answerOpenFile(path.toStdString()).answerInitialSettings("large", 400);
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

// Run once more on a screen of two device pixels per view pixel (tests/ui/CMakeLists.txt
// sets QT_SCALE_FACTOR=2 for it): a click lands on the image pixel under the pointer, as
// at one, and each image pixel is an exact block of device pixels.
TEST_F(ProjectFlow, HighDensityClicksLandUnderThePointerAndPixelsAreExactBlocks)
{
    QImage pattern(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) % 2 ? 255 : 0));
    }
    const QString path = folder.filePath("pattern.bmp");
    ASSERT_TRUE(pattern.save(path, "BMP"));
    dialogs.answerOpenFile(path.toStdString()).answerInitialSettings("pattern", 1000);
    trigger("mnuNewProject");
    trigger("mnuZoomIn"); // 2:1
    click(41, 61);
    ASSERT_GE(doc.set.markCount(), 1);
    EXPECT_FLOAT_EQ(doc.set.Marks[1].X, 20.5f);
    EXPECT_FLOAT_EQ(doc.set.Marks[1].Y, 30.5f);

    const qreal ratio = picture()->devicePixelRatioF();
    EXPECT_EQ(ratio, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0);
    const QImage shot = picture()->grab(QRect(0, 0, 100, 40)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shot.width(), static_cast<int>(100 * ratio));
    const int block = static_cast<int>(2 * ratio); // device pixels per image pixel at 2:1
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            ASSERT_EQ(shot.pixel(x, y), pattern.pixel(x / block, y / block))
                << "device pixel " << x << "," << y;
    }
}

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
    createLargeProject();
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

TEST_F(ProjectFlow, MenuKeysWorkWhileThePictureHasTheFocusAndSoDoItsOwn)
{
    createProject();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    picture()->setFocus();
    const std::string saved = projectPath("cell01.kgx");
    const std::string copy = projectPath("copy.kgx");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<void()> answer;
        Prompt::Kind prompt;
    } cases[] = {
        {Qt::Key_S, Qt::ControlModifier, [&] { dialogs.answerSaveFile(saved); }, Prompt::Kind::SaveFile},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, [&] { dialogs.answerSaveFile(copy); },
         Prompt::Kind::SaveFile},
        {Qt::Key_O, Qt::ControlModifier, [&] { dialogs.answerOpenFile(std::nullopt); },
         Prompt::Kind::OpenFile},
        {Qt::Key_Q, Qt::ControlModifier,
         [&] {
             doc.set.ProjectChanged = true;
             dialogs.answerMessage(MessageAnswer::Cancel);
         },
         Prompt::Kind::Message},
    };
    for (const auto& c : cases) {
        const std::string keys = QKeySequence(c.modifiers | c.key).toString().toStdString();
        dialogs.clearPrompts();
        c.answer();
        QTest::keyClick(picture(), c.key, c.modifiers);
        ASSERT_EQ(dialogs.prompts().size(), 1u) << keys;
        EXPECT_EQ(dialogs.prompts()[0].kind, c.prompt) << keys;
        EXPECT_TRUE(picture()->hasFocus()) << keys;
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(saved)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(copy)));
    EXPECT_EQ(dialogs.messages().at(0).text, "Save project?");
    EXPECT_TRUE(window.isVisible());

    // With a click while it is held, Ctrl+S is the picture's: the segment is skipped, nothing saved.
    dialogs.clearPrompts();
    click(10, 10);
    QTest::keyPress(picture(), Qt::Key_S, Qt::ControlModifier);
    QTest::mouseClick(picture(), Qt::LeftButton, Qt::ControlModifier, QPoint(10, 40));
    QTest::keyRelease(picture(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(doc.set.Marks.back().Code, codes::skippedSegment);
    EXPECT_TRUE(dialogs.prompts().empty());
    const int marks = doc.set.markCount();
    QTest::keyClick(picture(), Qt::Key_Backspace);
    EXPECT_EQ(doc.set.markCount(), marks - 1);
    QTest::keyClick(picture(), Qt::Key_Equal);
    EXPECT_EQ(doc.view.ZoomLevel, 2);
}

TEST_F(ProjectFlow, TheWheelScrollsTheViewAndWithCtrlZoomsAboutThePointer)
{
    createLargeProject();
    auto* hScroll = window.imageView().findChild<QScrollBar*>("HScroll1");
    auto* vScroll = window.imageView().findChild<QScrollBar*>("VScroll1");
    hScroll->setValue(300);
    vScroll->setValue(200);
    click(500, 400); // a chromosome begun, which neither scrolling nor zooming touches
    const int marks = doc.set.markCount();

    // `at` in the view area, around picMain.
    const auto turnWheel = [&](QPoint at, QPoint turn, Qt::KeyboardModifiers modifiers) {
        const QPoint onPicture = at - picture()->pos();
        QWheelEvent event(onPicture, picture()->mapToGlobal(onPicture), QPoint(), turn, Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture(), &event);
    };
    const QPoint pointer(250, 180);
    const auto imagePointAt = [&](QPoint at) { return QPointF(at - picture()->pos()) / doc.view.ZoomFactor; };
    for (const auto& [turn, level] :
         {std::pair{120, 2}, {120, 3}, {-120, 2}, {-120, 1}, {-120, -2}, {120, -1}}) {
        const QPointF before = imagePointAt(pointer);
        turnWheel(pointer, {0, turn}, Qt::ControlModifier);
        EXPECT_EQ(doc.view.ZoomLevel, level);
        const QPointF after = imagePointAt(pointer);
        EXPECT_NEAR(after.x(), before.x(), 1.0) << level;
        EXPECT_NEAR(after.y(), before.y(), 1.0) << level;
        EXPECT_EQ(picture()->pos(), QPoint(doc.view.ViewLeft, doc.view.ViewTop)) << level;
    }
    EXPECT_EQ(status.text(3), "Mag: 400 (1:1)   "); // 1 and -1 are both 1:1

    // A pinch steps once the fingers have spread by the ratio to the next zoom, 2 from 1:1.
    const auto pinch = [&](Qt::NativeGestureType type, double value) {
        const QPointF onPicture = pointer - picture()->pos();
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, onPicture, onPicture,
                                  picture()->mapToGlobal(onPicture), value, QPointF());
        QApplication::sendEvent(picture(), &event);
    };
    const QPointF pinched = imagePointAt(pointer);
    pinch(Qt::BeginNativeGesture, 0);
    pinch(Qt::ZoomNativeGesture, 0.5);
    EXPECT_EQ(doc.view.ZoomLevel, -1);
    pinch(Qt::ZoomNativeGesture, 0.5);
    EXPECT_EQ(doc.view.ZoomLevel, 2);
    EXPECT_NEAR(imagePointAt(pointer).x(), pinched.x(), 1.0);
    EXPECT_NEAR(imagePointAt(pointer).y(), pinched.y(), 1.0);
    pinch(Qt::EndNativeGesture, 0);

    const int across = hScroll->value();
    const int down = vScroll->value();
    turnWheel({10, 10}, {0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(hScroll->value(), across + hScroll->singleStep());
    EXPECT_EQ(vScroll->value(), down);
    turnWheel({10, 10}, {0, -120}, Qt::NoModifier);
    EXPECT_EQ(vScroll->value(), down + vScroll->singleStep());
    turnWheel({10, 10}, {120, 0}, Qt::NoModifier); // a sideways wheel
    EXPECT_EQ(hScroll->value(), across);
    EXPECT_EQ(doc.view.ViewLeft, -across);
    EXPECT_EQ(doc.view.ViewTop, -(down + vScroll->singleStep()));
    EXPECT_EQ(doc.set.markCount(), marks);
    EXPECT_FALSE(doc.set.ChromosomeDone);
}

TEST_F(ProjectFlow, AnImageDroppedOnTheWindowStartsAProjectAndAProjectDroppedOpens)
{
    createProject();
    const std::string saved = projectPath("cell01.kgx");
    dialogs.answerSaveFile(saved);
    trigger("mnuSaveProject");
    const QString second = folder.filePath("cell02.bmp");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(bitmapPath), second));

    // Whether the window took the drop.
    const auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        return dropped.isAccepted();
    };
    EXPECT_FALSE(drop(folder.filePath("notes.txt")));

    dialogs.clearPrompts();
    dialogs.answerInitialSettings("set B", 500);
    EXPECT_TRUE(drop(second));
    EXPECT_EQ(doc.set.ImagePath, second.toStdString());
    EXPECT_EQ(doc.set.SetID, "set B");

    dialogs.answerMessage(MessageAnswer::No);
    EXPECT_TRUE(drop(QString::fromStdString(saved)));
    EXPECT_EQ(dialogs.messages().back().text, "Do you want to save the\ncurrent project?");
    EXPECT_EQ(doc.set.ProjectPath, saved);
    EXPECT_EQ(doc.set.SetID, "set A");
    EXPECT_EQ(dialogs.prompts().size(), 2u); // no file dialog

    // Open Recent, a submenu of File, names it first.
    QAction* recent = window.menuBinder().action("mnuRecent");
    ASSERT_NE(recent->menu(), nullptr);
    EXPECT_TRUE(window.findChild<QMenu*>("MnuFile")->actions().contains(recent));
    EXPECT_TRUE(recent->isEnabled());
    EXPECT_EQ(recent->menu()->actions().front(), window.menuBinder().action("mnuRecent(1)"));
    EXPECT_EQ(recent->menu()->actions().front()->text(), "&1 cell01.kgx");
    EXPECT_TRUE(recent->menu()->actions().front()->isVisible());
}

TEST_F(ProjectFlow, ToolWindowsCloseWithEscOrCtrlWAndOpenWhereTheyWereLeft)
{
    const struct {
        const char* name;
        void (*open)(HostWindow&);
    } tools[] = {
        {"frmComments", [](HostWindow& host) { host.openComments(false); }},
        {"frmSummary", [](HostWindow& host) { host.showSummary({"Chromosome 1"}); }},
        {"frmIdiogram", [](HostWindow& host) { host.idiograms().showWindow(); }},
        {"frmKaryotype", [](HostWindow& host) { host.karyotype().showWindow(); }},
        {"frmBrightnessContrast", [](HostWindow& host) { host.displayLevels().showWindow(); }},
    };
    const auto placeOf = [](int k) { return QRect(40 + 10 * k, 30 + 20 * k, 480 + k, 240 + k); };
    for (int k = 0; k < static_cast<int>(std::size(tools)); ++k) {
        const char* name = tools[k].name;
        tools[k].open(window.services().window);
        auto* tool = window.findChild<QWidget*>(name);
        ASSERT_NE(tool, nullptr) << name;
        tool->resize(placeOf(k).size());
        tool->move(placeOf(k).topLeft());
        tool->activateWindow();
        // A tool window counts as active through the main window; the keys need it to be itself.
        ASSERT_TRUE(QTest::qWaitFor([tool] { return QApplication::activeWindow() == tool; })) << name;
        QWidget* focus = tool->focusWidget() != nullptr ? tool->focusWidget() : tool;
        if (k % 2 == 0)
            QTest::keyClick(focus, Qt::Key_Escape);
        else
            QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(tool->isVisible()) << name;
        const QRect place = placeOf(k);
        EXPECT_EQ(storedToolWindowRect(doc, settings.store, name),
                  (ToolWindowRect{place.x(), place.y(), place.width(), place.height()}))
            << name;
    }

    // The next run opens each where it was, and stores the one left open as it ends.
    Document nextDoc;
    Menus nextMenus;
    StatusBar nextStatus;
    ScriptedDialogs nextDialogs;
    {
        MainWindow next(nextDoc, nextMenus, nextStatus, settings.store, nextDialogs.asPrompts());
        for (int k = 0; k < static_cast<int>(std::size(tools)); ++k) {
            tools[k].open(next.services().window);
            const auto* tool = next.findChild<QWidget*>(tools[k].name);
            EXPECT_EQ(QRect(tool->pos(), tool->size()), placeOf(k)) << tools[k].name;
        }
        next.findChild<QWidget*>("frmKaryotype")->move(70, 80);
        EXPECT_TRUE(next.close());
    }
    EXPECT_EQ(storedToolWindowRect(doc, settings.store, "frmKaryotype"), (ToolWindowRect{70, 80, 483, 243}));

    // A place beyond every screen is pulled back onto one.
    storeToolWindowRect(doc, window.services(), "frmSummary", {5000, -4000, 300, 200});
    window.services().window.showSummary({"Chromosome 1"});
    const auto* summary = window.findChild<QWidget*>("frmSummary");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(QRect(summary->pos(), summary->size())))
        << summary->x() << "," << summary->y();
    EXPECT_EQ(summary->size(), QSize(300, 200));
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
