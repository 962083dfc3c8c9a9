#include "commands/repaint.h"
#include "commands/user_profiles.h"
#include "storage/qt_settings_store.h"
#include "support/scripted_dialogs.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "view/display_levels.h"
#include "view/image_loading.h"
#include "view/redraw_image.h"
#include "view/view_renderer.h"
#include "view/zoom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <sys/resource.h>

namespace kg {
namespace {

constexpr int bitmapSide = 8000;
constexpr int marksPerChromosome = 200;
constexpr int textNotes = 200;
const QSize viewport(1920, 1080);

// Where the labels go: spread over the whole spread, or all inside the 6:1 viewport,
// where a 12-point label is drawn 96 pixels high.
enum class Notes { Spread, InView, None };

QImage indexedSpread()
{
    QImage bitmap(bitmapSide, bitmapSide, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette << qRgb(i, i, 255 - i);
    bitmap.setColorTable(palette);
    for (int y = 0; y < bitmapSide; ++y)
        std::memset(bitmap.scanLine(y), y % 256, static_cast<std::size_t>(bitmapSide));
    return bitmap;
}

// A camera's 16-bit grey, filling only part of its range as they do.
QImage grey16Spread()
{
    QImage bitmap(bitmapSide, bitmapSide, QImage::Format_Grayscale16);
    for (int y = 0; y < bitmapSide; ++y) {
        auto* row = reinterpret_cast<std::uint16_t*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmapSide; ++x)
            row[x] = static_cast<std::uint16_t>(1000 + (x + y) % 4000);
    }
    return bitmap;
}

// An 8000 x 8000 spread traced with chromosomes of 200 clicks each and 200 labels, shown
// as it is first shown: 8 bits as stored, 16 bits stretched through the lookup table.
struct Scene {
    explicit Scene(QImage bitmap, int marks = 20000, Notes notes = Notes::Spread)
    {
        const int chromosomes = marks / marksPerChromosome;
        view.Bitmap = std::move(bitmap);
        view.Levels = levelsOf(view.Bitmap);
        view.Lookup = DisplayLookup(view.Bitmap, initialRange(view.Bitmap, view.Levels));

        std::mt19937 random(7);
        std::uniform_real_distribution<float> anywhere(100, bitmapSide - 100);
        std::uniform_real_distribution<float> step(-4, 4);
        for (int c = 1; c <= chromosomes; ++c) {
            float x = anywhere(random);
            float y = anywhere(random);
            for (int i = 0; i < marksPerChromosome; ++i) {
                Mark mark;
                mark.Chromosome = static_cast<std::int16_t>(c);
                mark.Code = static_cast<std::int16_t>(i == 0     ? codes::chromosomeStart
                                                      : i == 100 ? codes::centromere
                                                                 : 0);
                mark.Color = i > 150 ? markColors::heterochromatin : markColors::euchromatin;
                mark.X = x += step(random);
                mark.Y = y += step(random);
                set.appendMark(mark);
            }
        }
        // The middle of the picture, as far as the 6:1 viewport shows it.
        const float viewWidth = static_cast<float>(viewport.width()) / 6;
        const float viewHeight = static_cast<float>(viewport.height()) / 6;
        std::uniform_real_distribution<float> inViewX(bitmapSide / 2.0f - viewWidth / 2, bitmapSide / 2.0f);
        std::uniform_real_distribution<float> inViewY(bitmapSide / 2.0f - viewHeight / 2, bitmapSide / 2.0f);
        for (int i = 0; notes != Notes::None && i < textNotes; ++i) {
            TextNote note;
            note.Text = "Chromosome " + std::to_string(i);
            note.FontName = "DejaVu Sans";
            note.FontSize = 12;
            note.Color = static_cast<std::int32_t>(colors::red);
            note.X = notes == Notes::InView ? inViewX(random) : anywhere(random);
            note.Y = notes == Notes::InView ? inViewY(random) : anywhere(random);
            set.TextNotes.push_back(note);
        }
        set.ChromosomeNumber = chromosomes;
    }

    void redraw(int level)
    {
        view.ZoomLevel = level;
        redrawImage(view, canvas, set, prefs, view.ZoomLevel, view.ZoomLevel);
    }

    // The viewport in the middle of the picture.
    QPoint centredOrigin() const
    {
        const auto side = zoomedExtent(bitmapSide, view.ZoomFactor);
        return {static_cast<int>(std::max<std::int64_t>(0, (side - viewport.width()) / 2)),
                static_cast<int>(std::max<std::int64_t>(0, (side - viewport.height()) / 2))};
    }

    ViewState view;
    Canvas canvas;
    MeasuringSet set;
    Preferences prefs;
};

// Each built on first use, so a run filtered to one holds only its own picture.
Scene& scene(bool grey16)
{
    if (grey16) {
        static Scene built(grey16Spread());
        return built;
    }
    static Scene built(indexedSpread());
    return built;
}

// The 8-bit spread with 0, 20,000 or 200,000 marks, and its labels spread or in view; the
// scenes share one bitmap.
Scene& markedScene(int marks, Notes notes)
{
    static const QImage bitmap = indexedSpread();
    static std::map<std::pair<int, Notes>, std::unique_ptr<Scene>> built;
    std::unique_ptr<Scene>& found = built[{marks, notes}];
    if (!found)
        found = std::make_unique<Scene>(bitmap, marks, notes);
    return *found;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Repaints of a full-HD viewport in the middle of the picture at the benchmark's zoom
// level: the bitmap stretch and the display list over it.
void paintRepeatedly(benchmark::State& state, Scene& s)
{
    s.redraw(static_cast<int>(state.range(0)));
    QImage target(viewport, QImage::Format_RGB32);
    const QPoint origin = s.centredOrigin();
    for (auto _ : state) {
        renderView(target, origin, s.view.Bitmap, s.view.Lookup, s.view.ZoomFactor, s.canvas);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void paintViewport(benchmark::State& state, bool grey16)
{
    Scene& s = scene(grey16);
    paintRepeatedly(state, s);
    state.counters["bitmap_MB"] = static_cast<double>(s.view.Bitmap.sizeInBytes()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["display_ops"] = static_cast<double>(s.canvas.size());
}
void BM_PaintViewport(benchmark::State& state)
{
    paintViewport(state, false);
}
void BM_PaintViewport16(benchmark::State& state)
{
    paintViewport(state, true);
}
// 6:1 first, so the peak it reports has seen no other zoom.
BENCHMARK(BM_PaintViewport)->ArgName("level")->Arg(6)->Arg(1)->Arg(-6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintViewport16)->ArgName("level")->Arg(6)->Arg(1)->Arg(-6)->Unit(benchmark::kMillisecond);

// A repaint of the viewport with 0, 20,000 or 200,000 marks; labels spread, none, or all
// 200 inside the viewport.
void BM_PaintMarks(benchmark::State& state)
{
    Scene& s = markedScene(static_cast<int>(state.range(1)), static_cast<Notes>(state.range(2)));
    paintRepeatedly(state, s);
    state.counters["display_ops"] = static_cast<double>(s.canvas.size());
}
BENCHMARK(BM_PaintMarks)
    ->ArgNames({"level", "marks", "notes"})
    ->ArgsProduct({{6, 1, -6}, {0, 20000, 200000}, {static_cast<int>(Notes::None)}})
    ->ArgsProduct({{6}, {20000}, {static_cast<int>(Notes::InView)}})
    ->Unit(benchmark::kMillisecond);

// A tracing click on the screen as it is shown: its line and circle join the display
// list, and the window repaints the area they cover. The clicks march along rows across
// the viewport, so none lands on those before it.
void BM_Click(benchmark::State& state)
{
    Scene& s = markedScene(static_cast<int>(state.range(1)), Notes::None);
    s.redraw(static_cast<int>(state.range(0)));
    const QPoint origin = s.centredOrigin();
    QImage screen(viewport, QImage::Format_RGB32);
    renderView(screen, origin, s.view.Bitmap, s.view.Lookup, s.view.ZoomFactor, s.canvas);
    const std::int64_t perRow = viewport.width() / 6 - 1;
    QImage area(QSize(16, 16), QImage::Format_RGB32);
    std::int64_t click = 0;
    for (auto _ : state) {
        const PointF from{origin.x() + static_cast<double>(click % perRow) * 6 + 2,
                          origin.y() + static_cast<double>(click / perRow) * 8 + 2};
        const PointF to{from.x + 4, from.y + 3};
        ++click;
        const std::size_t first = s.canvas.size();
        s.canvas.line(from, to, colors::red, LineStyle::Solid);
        s.canvas.circle(to, 1, colors::red);
        QRectF shown = s.canvas.bounds(first);
        for (std::size_t i = first + 1; i < s.canvas.size(); ++i)
            shown = shown.united(s.canvas.bounds(i));
        renderView(area, shown.toAlignedRect().topLeft(), s.view.Bitmap, s.view.Lookup, s.view.ZoomFactor,
                   s.canvas);
        benchmark::DoNotOptimize(area.constBits());
    }
}
// A fixed count, so the clicks themselves add little to the marks each run starts with.
BENCHMARK(BM_Click)
    ->ArgNames({"level", "marks"})
    ->ArgsProduct({{6, 1, -6}, {0, 20000, 200000}})
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

// A zoom step as the user waits for it: the display list rebuilt at the new zoom, then
// the first repaint, which builds the grid and the tiles it shows.
void BM_ZoomStep(benchmark::State& state)
{
    Scene& s = markedScene(static_cast<int>(state.range(1)), Notes::Spread);
    QImage target(viewport, QImage::Format_RGB32);
    for (auto _ : state) {
        s.redraw(static_cast<int>(state.range(0)));
        renderView(target, s.centredOrigin(), s.view.Bitmap, s.view.Lookup, s.view.ZoomFactor, s.canvas);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ZoomStep)
    ->ArgNames({"level", "marks"})
    ->ArgsProduct({{6, 1, -6}, {0, 20000, 200000}})
    ->Unit(benchmark::kMillisecond);

// The zoom ladder from 1:6 to 6:1 and back, one step after another.
class ZoomLadder {
public:
    // The level after this step, and the one before it.
    std::pair<int, int> step()
    {
        const int before = m_level;
        if ((m_up && m_level == highestZoomLevel) || (!m_up && m_level == -highestZoomLevel))
            m_up = !m_up;
        m_level = m_up ? zoomedIn(m_level) : zoomedOut(m_level);
        return {m_level, before};
    }
    bool zoomsIn() const { return m_up; }

private:
    int m_level = 1;
    bool m_up = true;
};

// One zoom step after another along the ladder, as the user waits for each: the display
// list brought to the new zoom, then the first repaint of the viewport, which draws the
// tiles it shows.
void BM_ZoomLadder(benchmark::State& state)
{
    Scene& s = markedScene(static_cast<int>(state.range(0)), static_cast<Notes>(state.range(1)));
    s.redraw(1);
    QImage target(viewport, QImage::Format_RGB32);
    ZoomLadder ladder;
    for (auto _ : state) {
        auto [level, before] = ladder.step();
        s.view.ZoomLevel = level;
        redrawImage(s.view, s.canvas, s.set, s.prefs, s.view.ZoomLevel, before);
        renderView(target, s.centredOrigin(), s.view.Bitmap, s.view.Lookup, s.view.ZoomFactor, s.canvas);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ZoomLadder)
    ->ArgNames({"marks", "notes"})
    ->Args({0, static_cast<int>(Notes::None)})
    ->ArgsProduct({{0, 20000, 200000}, {static_cast<int>(Notes::Spread)}})
    ->Unit(benchmark::kMillisecond);

// The image point the windows below keep at the top-left corner of their view.
constexpr int keptPoint = 3000;

// Counts what picMain paints, to tell a second repaint from the one the step needs.
class PaintCounter : public QObject {
public:
    std::int64_t paints = 0;
    std::int64_t pixels = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const QRect area = static_cast<QPaintEvent*>(event)->rect();
            ++paints;
            pixels += static_cast<std::int64_t>(area.width()) * area.height();
        }
        return false;
    }
};

// Until nothing is left to paint: the last frame of the step is drawn.
void drawPendingFrames()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The program's main window with the spread open, its view a full-HD area.
struct OpenWindow {
    OpenWindow(int marks, Notes notes)
    {
        test::ScriptedDialogs firstRun;
        firstRun.answerMessage();
        createDefaultSettings(settings, nullptr, firstRun);
        Scene& s = markedScene(marks, notes);
        doc.view.Bitmap = s.view.Bitmap;
        doc.view.Levels = s.view.Levels;
        doc.view.Lookup = s.view.Lookup;
        doc.set = s.set;
        doc.project.ImageOpen = true;
        window = std::make_unique<MainWindow>(doc, menus, status, settings);
        window->resize(viewport + QSize(0, 60));
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
        window->imageView().setPictureShown(true);
        doc.view.ViewLeft = -keptPoint;
        doc.view.ViewTop = -keptPoint;
        repaint(doc, window->services());
        picMain = window->findChild<QWidget*>(QStringLiteral("picMain"));
        picMain->installEventFilter(&counter);
        for (const char* name : {"HScroll1", "VScroll1"})
            window->findChild<QWidget*>(QString::fromLatin1(name))->installEventFilter(&scrollBarCounter);
        picMain->setFocus();
        drawPendingFrames();
    }

    QTemporaryDir folder;
    QtSettingsStore settings{folder.path()};
    Document doc;
    Menus menus;
    StatusBar status;
    std::unique_ptr<MainWindow> window;
    bool exposed = false;
    QWidget* picMain = nullptr;
    PaintCounter counter;
    PaintCounter scrollBarCounter;
};

// A zoom step in the program's window: the zoom key let go on the picture, to the last
// frame drawn.
void BM_WindowZoomStep(benchmark::State& state)
{
    OpenWindow open(static_cast<int>(state.range(0)), static_cast<Notes>(state.range(1)));
    if (!open.exposed) {
        state.SkipWithError("the window was never shown");
        return;
    }
    ZoomLadder ladder;
    const std::int64_t paintsBefore = open.counter.paints;
    const std::int64_t pixelsBefore = open.counter.pixels;
    const std::int64_t scrollBarPaintsBefore = open.scrollBarCounter.paints;
    for (auto _ : state) {
        ladder.step();
        QTest::keyRelease(open.picMain, ladder.zoomsIn() ? Qt::Key_Equal : Qt::Key_Minus);
        drawPendingFrames();
    }
    const auto steps = static_cast<double>(state.iterations());
    state.counters["paints_per_step"] = static_cast<double>(open.counter.paints - paintsBefore) / steps;
    state.counters["painted_Mpx_per_step"] =
        static_cast<double>(open.counter.pixels - pixelsBefore) / steps / 1e6;
    state.counters["scroll_bar_paints_per_step"] =
        static_cast<double>(open.scrollBarCounter.paints - scrollBarPaintsBefore) / steps;
}
// An empty project, with no labels either, is what the minimal viewer shows.
BENCHMARK(BM_WindowZoomStep)
    ->ArgNames({"marks", "notes"})
    ->Args({0, static_cast<int>(Notes::None)})
    ->ArgsProduct({{0, 20000, 200000}, {static_cast<int>(Notes::Spread)}})
    ->Unit(benchmark::kMillisecond);

// The reference: the least a Qt viewer of the image does, a widget that draws the visible
// part of the picture scaled to the zoom, without anything over it.
class MinimalViewer : public QWidget {
public:
    explicit MinimalViewer(QImage picture) : m_picture(std::move(picture))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void zoomTo(int level)
    {
        m_zoom = zoomFactorOf(level);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        const QSizeF shown = QSizeF(m_picture.size()) * m_zoom;
        const QPointF scroll(
            std::clamp<double>(keptPoint * m_zoom, 0, std::max(0.0, shown.width() - width())),
            std::clamp<double>(keptPoint * m_zoom, 0, std::max(0.0, shown.height() - height())));
        const QRectF area = QRectF(event->rect()).intersected(QRectF(-scroll, shown));
        painter.drawImage(area, m_picture, QRectF((area.topLeft() + scroll) / m_zoom, area.size() / m_zoom));
    }

private:
    QImage m_picture;
    double m_zoom = 1;
};

void BM_MinimalViewerZoomStep(benchmark::State& state)
{
    MinimalViewer viewer(indexedSpread().convertToFormat(QImage::Format_RGB32));
    viewer.resize(viewport);
    viewer.show();
    if (!QTest::qWaitForWindowExposed(&viewer)) {
        state.SkipWithError("the window was never shown");
        return;
    }
    ZoomLadder ladder;
    for (auto _ : state) {
        viewer.zoomTo(ladder.step().first);
        drawPendingFrames();
    }
}
BENCHMARK(BM_MinimalViewerZoomStep)->Unit(benchmark::kMillisecond);

// Rebuilding the display list from the journal, as every zoom step and undo does.
void BM_RedrawImage(benchmark::State& state)
{
    Scene& s = markedScene(static_cast<int>(state.range(1)), Notes::Spread);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state)
        s.redraw(level);
    state.counters["display_ops"] = static_cast<double>(s.canvas.size());
}
BENCHMARK(BM_RedrawImage)
    ->ArgNames({"level", "marks"})
    ->ArgsProduct({{6, -6}, {20000, 200000}})
    ->Unit(benchmark::kMillisecond);

// Opening an 8000 x 8000 16-bit TIFF as New Project does: decoding, holding, the levels
// and the lookup table. Run alone, its peak is what opening such an image costs.
void BM_Load16BitTiff(benchmark::State& state)
{
    const QString path = QDir::temp().filePath(QStringLiteral("kg_view_benchmark_16bit.tif"));
    QImageWriter(path, "tiff").write(grey16Spread());
    for (auto _ : state) {
        ViewState view;
        MeasuringSet set;
        loadImageIntoView(path.toStdString(), view, set);
        benchmark::DoNotOptimize(view.Lookup.grey16().data());
        state.counters["image_MB"] = static_cast<double>(view.Bitmap.sizeInBytes()) / (1024.0 * 1024.0);
    }
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    QFile::remove(path);
}
BENCHMARK(BM_Load16BitTiff)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace kg
