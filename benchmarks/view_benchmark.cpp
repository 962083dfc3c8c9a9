#include "view/redraw_image.h"
#include "view/view_renderer.h"
#include "view/zoom.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <sys/resource.h>

namespace kg {
namespace {

constexpr int bitmapSide = 8000;
constexpr int chromosomes = 100;
constexpr int marksPerChromosome = 200; // 20,000 marks in all
constexpr int textNotes = 200;
const QSize viewport(1920, 1080);

// An 8000 x 8000 8-bit spread traced with 100 chromosomes of 200 clicks and 200 labels.
struct Scene {
    Scene()
    {
        QImage bitmap(bitmapSide, bitmapSide, QImage::Format_Indexed8);
        QList<QRgb> palette;
        for (int i = 0; i < 256; ++i)
            palette << qRgb(i, i, 255 - i);
        bitmap.setColorTable(palette);
        for (int y = 0; y < bitmapSide; ++y)
            std::memset(bitmap.scanLine(y), y % 256, static_cast<std::size_t>(bitmapSide));
        view.Bitmap = bitmap;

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
        for (int i = 0; i < textNotes; ++i) {
            TextNote note;
            note.Text = "Chromosome " + std::to_string(i);
            note.FontName = "DejaVu Sans";
            note.FontSize = 12;
            note.Color = static_cast<std::int32_t>(colors::red);
            note.X = anywhere(random);
            note.Y = anywhere(random);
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

Scene& scene()
{
    static Scene built;
    return built;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One repaint of a full-HD viewport: the bitmap stretch and the display list over it.
void BM_PaintViewport(benchmark::State& state)
{
    Scene& s = scene();
    s.redraw(static_cast<int>(state.range(0)));
    QImage target(viewport, QImage::Format_RGB32);
    const QPoint origin = s.centredOrigin();
    for (auto _ : state) {
        renderView(target, origin, s.view.Bitmap, s.view.Lookup, s.view.ZoomFactor, s.canvas);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["bitmap_MB"] = static_cast<double>(s.view.Bitmap.sizeInBytes()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    state.counters["display_ops"] = static_cast<double>(s.canvas.size());
}
// 6:1 first, so the peak it reports has seen no other zoom.
BENCHMARK(BM_PaintViewport)->ArgName("level")->Arg(6)->Arg(1)->Arg(-6)->Unit(benchmark::kMillisecond);

// Rebuilding the display list from the journal, as every zoom step and undo does.
void BM_RedrawImage(benchmark::State& state)
{
    Scene& s = scene();
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state)
        s.redraw(level);
    state.counters["display_ops"] = static_cast<double>(s.canvas.size());
}
BENCHMARK(BM_RedrawImage)->ArgName("level")->Arg(6)->Arg(-6)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg

int main(int argc, char* argv[])
{
    // Text needs a GUI application; the benchmark never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
