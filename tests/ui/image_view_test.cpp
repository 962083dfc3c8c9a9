#include "ui/image_view.h"

#include "null_host_window.h"

#include "commands/engine.h"
#include "commands/image_export.h"
#include "commands/repaint.h"
#include "commands/text_annotations.h"
#include "commands/zoom_commands.h"
#include "storage/qt_settings_store.h"
#include "support/scripted_dialogs.h"
#include "view/image_loading.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

// The sanitizer runtime reports every allocation to hooks installed here; without it the
// allocation test is skipped.
extern "C" int
__sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                          void (*freeHook)(const volatile void*)) __attribute__((weak));

namespace kg {
namespace {

std::atomic<bool> trackingAllocations{false};
std::atomic<std::size_t> largestAllocation{0};

void noteAllocation(const volatile void*, std::size_t size)
{
    if (!trackingAllocations)
        return;
    std::size_t seen = largestAllocation;
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
}

void noteFree(const volatile void*) {}

bool allocationHooksInstalled()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr &&
                                  __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree) != 0;
    return installed;
}

constexpr int bitmapWidth = 1000;
constexpr int bitmapHeight = 800;

QRgb paletteEntry(int index)
{
    return qRgb(index, 255 - index, (index * 5) % 256);
}

int indexAt(int x, int y)
{
    return (x * 7 + y * 3) % 256;
}

// Counts the key releases that reach the window around the view.
class WindowStandIn : public QWidget {
public:
    int keyReleases = 0;

protected:
    void keyReleaseEvent(QKeyEvent*) override { ++keyReleases; }
};

// The main window's side of the view: what the commands ask of the window goes to the view.
class ViewHost : public test::NullHostWindow {
public:
    void setPointer(ViewPointer pointer) override { view->setPointer(pointer); }
    void showPicture(bool shown) override { view->setPictureShown(shown); }
    void pictureChanged() override
    {
        view->pictureChanged();
        if (afterPictureChanged)
            afterPictureChanged();
    }
    void canvasGrew(std::size_t first) override { view->showOpsFrom(first); }
    void autoScroll(PointF click) override { view->autoScrollView(click); }
    void showCalibrationLine(std::optional<ImagePoint> firstEnd) override
    {
        view->showCalibrationLine(firstEnd);
    }

    ImageView* view = nullptr;
    std::function<void()> afterPictureChanged;
};

struct Press {
    MouseButton button;
    Modifiers modifiers;
    KeysHeld keys;
    PointF position;
};

class ImageViewTest : public ::testing::Test {
protected:
    ImageViewTest()
    {
        QImage bitmap(bitmapWidth, bitmapHeight, QImage::Format_Indexed8);
        QList<QRgb> palette;
        for (int i = 0; i < 256; ++i)
            palette << paletteEntry(i);
        bitmap.setColorTable(palette);
        for (int y = 0; y < bitmapHeight; ++y) {
            for (int x = 0; x < bitmapWidth; ++x)
                bitmap.setPixel(x, y, static_cast<uint>(indexAt(x, y)));
        }
        const QString path = dir.filePath(QStringLiteral("spread.bmp"));
        EXPECT_TRUE(bitmap.save(path, "BMP"));

        doc.project.ImageOpen = true;
        view = new ImageView(doc, &window);
        host.view = view;
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        window.resize(320, 240);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        loadImageIntoView(path.toStdString(), doc.view, set);
        host.showPicture(true);
        repaint(doc, services);

        picMain = view->findChild<QWidget*>(QStringLiteral("picMain"));
        hScroll = view->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        vScroll = view->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        QObject::connect(view, &ImageView::mousePressed,
                         [this](MouseButton b, Modifiers m, KeysHeld k, PointF p) {
                             presses.push_back({b, m, k, p});
                         });
        QObject::connect(view, &ImageView::zoomInRequested, [this] { ++zoomIns; });
        QObject::connect(view, &ImageView::zoomOutRequested, [this] { ++zoomOuts; });
        QObject::connect(view, &ImageView::undoRequested, [this] { ++undos; });
        QObject::connect(view, &ImageView::doubleClicked, [this] { ++doubleClicks; });
    }

    void zoomTo(int level)
    {
        while (doc.view.ZoomLevel < level)
            zoomIn(doc, services);
    }

    QTemporaryDir dir;
    Document doc;
    MeasuringSet& set = doc.set;
    Preferences& prefs = doc.prefs;
    StatusBar status;
    Menus menus;
    test::ScriptedDialogs dialogs;
    ViewHost host;
    QTemporaryDir settingsFolder;
    QtSettingsStore settings{settingsFolder.path()};
    Services services{dialogs.asPrompts(), menus, status, host, settings};
    WindowStandIn window;
    ImageView* view = nullptr;
    QWidget* picMain = nullptr;
    QScrollBar* hScroll = nullptr;
    QScrollBar* vScroll = nullptr;
    std::vector<Press> presses;
    int zoomIns = 0;
    int zoomOuts = 0;
    int undos = 0;
    int doubleClicks = 0;
};

TEST_F(ImageViewTest, PressesCarryTheSAndAKeysWhereverTheyWerePressed)
{
    QTest::keyPress(picMain, Qt::Key_S, Qt::ControlModifier);
    QTest::mousePress(picMain, Qt::LeftButton, Qt::ControlModifier, QPoint(30, 40));
    // A repeated release while the key is held does not let go of it.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(picMain, &repeated);
    QTest::mousePress(picMain, Qt::LeftButton, Qt::ControlModifier, QPoint(31, 40));
    QTest::keyRelease(picMain, Qt::Key_S, Qt::ControlModifier);

    QTest::keyPress(hScroll, Qt::Key_A);
    QTest::mousePress(picMain, Qt::RightButton, {}, QPoint(5, 6));
    QTest::keyRelease(vScroll, Qt::Key_A);
    QTest::mousePress(picMain, Qt::MiddleButton, Qt::ShiftModifier, QPoint(7, 8));

    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[0].button, MouseButton::Left);
    EXPECT_TRUE(presses[0].modifiers.ctrlOnly());
    EXPECT_TRUE(presses[0].keys.s);
    EXPECT_FALSE(presses[0].keys.a);
    EXPECT_EQ(presses[0].position, (PointF{30, 40}));
    EXPECT_TRUE(presses[1].keys.s);
    EXPECT_EQ(presses[2].button, MouseButton::Right);
    EXPECT_FALSE(presses[2].keys.s);
    EXPECT_TRUE(presses[2].keys.a);
    EXPECT_EQ(presses[3].button, MouseButton::Middle);
    EXPECT_TRUE(presses[3].modifiers.shift);
    EXPECT_FALSE(presses[3].keys.a);
}

TEST_F(ImageViewTest, EachZoomKeyReleaseIsOneStepAndGoesNoFurther)
{
    QTest::keyClick(picMain, Qt::Key_Equal);
    QTest::keyClick(picMain, Qt::Key_Plus, Qt::ShiftModifier);
    QTest::keyClick(picMain, Qt::Key_Minus);
    QTest::keyClick(hScroll, Qt::Key_Equal);
    QTest::keyClick(vScroll, Qt::Key_Minus);
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_Equal, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(picMain, &repeated);
    QTest::keyClick(picMain, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(zoomIns, 3);
    EXPECT_EQ(zoomOuts, 2);
    EXPECT_EQ(window.keyReleases, 0);

    QTest::keyClick(picMain, Qt::Key_Backspace);
    EXPECT_EQ(undos, 1);

    doc.project.ImageOpen = false;
    QTest::keyClick(picMain, Qt::Key_Equal);
    QTest::keyClick(hScroll, Qt::Key_Minus);
    EXPECT_EQ(zoomIns, 3);
    EXPECT_EQ(zoomOuts, 2);
}

TEST_F(ImageViewTest, OnlyALeftDoubleClickFinishesAnotherButtonPressesTwice)
{
    const QPoint at = picMain->mapTo(&window, QPoint(20, 20));
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(presses.size(), 1u);
    EXPECT_EQ(doubleClicks, 1);

    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        presses.clear();
        QTest::mouseDClick(window.windowHandle(), button, {}, at);
        EXPECT_EQ(presses.size(), 2u) << button;
        EXPECT_EQ(doubleClicks, 1) << button;
    }
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1].button, MouseButton::Middle);
}

TEST_F(ImageViewTest, PointerFollowsTheUsersStyleTheHourglassAndCtrlA)
{
    EXPECT_EQ(picMain->cursor().shape(), Qt::CrossCursor);

    Qt::CursorShape duringRedraw = Qt::ArrowCursor;
    status.setListener([&](int) { duringRedraw = picMain->cursor().shape(); });
    set.Magnification = 1000;
    zoomIn(doc, services);
    EXPECT_EQ(duringRedraw, Qt::WaitCursor);
    EXPECT_EQ(status.text(3), "Mag: 2000 (2:1)   ");
    EXPECT_EQ(picMain->cursor().shape(), Qt::CrossCursor);

    QTest::keyPress(picMain, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(picMain->cursor().shape(), Qt::IBeamCursor);
    QTest::keyRelease(picMain, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(picMain->cursor().shape(), Qt::CrossCursor);

    prefs.CursorStyle = 99;
    view->setPointer(ViewPointer::CursorStyle);
    const QCursor pointer = picMain->cursor();
    ASSERT_EQ(pointer.shape(), Qt::BitmapCursor);
    EXPECT_EQ(pointer.pixmap().toImage().pixel(pointer.hotSpot()), qRgb(255, 0, 0));
}

TEST_F(ImageViewTest, ScrollBarsMoveThePictureAndZoomKeepsItsTopLeftPoint)
{
    EXPECT_TRUE(hScroll->isVisible());
    EXPECT_TRUE(vScroll->isVisible());
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("picCamoflage"))->isVisible());
    EXPECT_EQ(hScroll->maximum(), bitmapWidth - vScroll->x());

    hScroll->setValue(100);
    vScroll->setValue(40);
    EXPECT_EQ(picMain->pos(), QPoint(-100, -40));
    zoomIn(doc, services);
    EXPECT_EQ(picMain->size(), QSize(2 * bitmapWidth, 2 * bitmapHeight));
    EXPECT_EQ(hScroll->value(), 200);
    EXPECT_EQ(picMain->pos(), QPoint(-200, -80));

    // A click at the right edge scrolls by 2 % of the picture's width.
    view->autoScrollView({200.0 + 300, 80.0 + 100});
    EXPECT_EQ(hScroll->value(), 240);
    EXPECT_EQ(doc.view.ViewLeft, -240);
}

// The length of a bar's handle as its style draws it.
int handleLength(const QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.sliderPosition = bar.value();
    option.sliderValue = bar.value();
    const QRect handle =
        bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    return bar.orientation() == Qt::Horizontal ? handle.width() : handle.height();
}

TEST_F(ImageViewTest, EachScrollBarsHandleIsTheShareOfThePictureInSight)
{
    std::vector<int> hHandles;
    zoomOut(doc, services);
    for (const int level : {-2, -1, 2}) { // 1:2, 1:1, 2:1
        zoomTo(level);
        ASSERT_TRUE(hScroll->isVisible() && vScroll->isVisible()) << level;
        // The picture shows left of the vertical bar and above the horizontal one.
        EXPECT_EQ(hScroll->pageStep(), vScroll->x()) << level;
        EXPECT_EQ(vScroll->pageStep(), hScroll->y()) << level;
        EXPECT_EQ(hScroll->maximum() + hScroll->pageStep(), picMain->width()) << level;
        EXPECT_EQ(vScroll->maximum() + vScroll->pageStep(), picMain->height()) << level;
        hHandles.push_back(handleLength(*hScroll));
    }
    // Twice the zoom shows half as much of the picture.
    EXPECT_NEAR(hHandles[1], hHandles[0] / 2.0, 2);
    EXPECT_NEAR(hHandles[2], hHandles[1] / 2.0, 2);
}

TEST_F(ImageViewTest, PaintsTheVisiblePartAtSixToOneWithoutAllocatingThePicture)
{
    zoomTo(6);
    ASSERT_EQ(picMain->size(), QSize(6 * bitmapWidth, 6 * bitmapHeight));
    hScroll->setValue(600);
    vScroll->setValue(300);
    // Tracing draws between repaints in view pixels; the screen shows it at once.
    Engine engine(doc, services);
    engine.context().surface.line({600, 320}, {700, 320}, colors::red, LineStyle::Solid);

    if (allocationHooksInstalled()) {
        largestAllocation = 0;
        trackingAllocations = true;
        picMain->repaint();
        trackingAllocations = false;
        const std::size_t viewBytes = static_cast<std::size_t>(view->width()) * view->height() * 4;
        EXPECT_LT(largestAllocation.load(), 2 * viewBytes);
    }

    const QImage shown = view->grab(QRect(0, 0, 120, 60)).toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(10, 10), QPoint(0, 0), QPoint(119, 59)}) {
        const int x = (600 + at.x()) / 6;
        const int y = (300 + at.y()) / 6;
        EXPECT_EQ(shown.pixel(at), paletteEntry(indexAt(x, y))) << at.x() << "," << at.y();
    }
    EXPECT_EQ(shown.pixel(50, 20), qRgb(255, 0, 0));
    if (!allocationHooksInstalled())
        GTEST_SKIP() << "allocations are only seen in the sanitizer build";
}

TEST_F(ImageViewTest, ANewTextIsDrawnOnThePictureBeforeAnyRepaint)
{
    const std::size_t before = doc.canvas.size();
    doc.textPlacement.TextX = doc.textPlacement.TextY = 20;
    doc.view.TextFont = TextStyle{"", 20, true, false, false, false, colors::red};
    confirmText(doc, services, QStringLiteral("WW"));
    ASSERT_EQ(doc.canvas.size(), before + 1);
    EXPECT_EQ(doc.canvas.textAt(before).text, "WW");
    const QImage shown = view->grab(QRect(20, 20, 40, 30)).toImage().convertToFormat(QImage::Format_RGB32);
    bool red = false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            red = red || shown.pixel(x, y) == qRgb(255, 0, 0);
    }
    EXPECT_TRUE(red);
}

TEST_F(ImageViewTest, ACalibrationLineFollowsThePointerOnTheScreenOnly)
{
    zoomIn(doc, services);
    const std::size_t canvasBefore = doc.canvas.size();
    const auto shownRow = [&](int y) {
        return view->grab(QRect(0, y, 300, 1)).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto isLine = [](QRgb pixel) { return pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255); };

    host.showCalibrationLine(ImagePoint{10, 10});
    QTest::mouseMove(picMain, QPoint(220, 20));
    // No colour of the bitmap is black or white, so those pixels are the line's.
    const QImage along = shownRow(20);
    for (int x = 21; x < 220; ++x)
        EXPECT_TRUE(isLine(along.pixel(x, 0))) << x;
    EXPECT_FALSE(isLine(along.pixel(16, 0)));
    const QImage label = shownRow(44);
    int labelled = 0;
    for (int x = 220; x < 300; ++x)
        labelled += label.pixel(x, 0) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(labelled, 10) << "the length is labelled beside the pointer";

    QTest::mouseMove(picMain, QPoint(120, 20));
    EXPECT_FALSE(isLine(shownRow(20).pixel(180, 0))) << "the line follows the pointer back";
    EXPECT_EQ(doc.canvas.size(), canvasBefore) << "nothing of it is on the canvas";

    host.showCalibrationLine(std::nullopt);
    const QImage after = shownRow(20);
    for (int x = 0; x < 300; ++x)
        EXPECT_EQ(after.pixel(x, 0), paletteEntry(indexAt(x / 2, 10))) << x;
}

TEST_F(ImageViewTest, ACopyIsDrawnAtOneToOneWhilePicMainIsHiddenThenTheZoomComesBack)
{
    zoomTo(3);
    doc.project.ProjectName = "spread";
    prefs.ImagesDir = dir.path().toStdString();
    std::vector<std::pair<QSize, bool>> redraws; // picMain's size and visibility after each
    host.afterPictureChanged = [&] { redraws.emplace_back(picMain->size(), picMain->isVisible()); };
    const QString path = dir.filePath(QStringLiteral("copy.bmp"));
    dialogs.answerSaveFile(path.toStdString());
    saveImageCopy(doc, services, ImageCopy::Composite);

    EXPECT_EQ(QImage(path).size(), QSize(bitmapWidth, bitmapHeight));
    const QSize zoomed(3 * bitmapWidth, 3 * bitmapHeight);
    EXPECT_EQ(redraws,
              (std::vector<std::pair<QSize, bool>>{{{bitmapWidth, bitmapHeight}, false}, {zoomed, false}}));
    EXPECT_TRUE(picMain->isVisible());
    EXPECT_EQ(picMain->size(), zoomed);
    EXPECT_EQ(doc.view.ZoomLevel, 3);
}

} // namespace
} // namespace kg
