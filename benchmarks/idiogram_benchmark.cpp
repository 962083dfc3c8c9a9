#include "commands/idiogram_commands.h"
#include "idiogram/idiogram_drawing.h"
#include "idiogram/retained_picture.h"
#include "model/measuring_set.h"
#include "storage/batch_file.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace kg {
namespace {

// The idiogram window without a window, as kgtool draws on it.
class PictureHost : public IdiogramHost {
public:
    IdiogramSurface& surface() override { return *m_picture; }
    void discardWindow() override { m_picture = std::make_unique<RetainedPicture>(); }
    void showWindow() override {}
    void dataError(int) override {}
    const QImage& image() const { return m_picture->image(); }

private:
    std::unique_ptr<RetainedPicture> m_picture = std::make_unique<RetainedPicture>();
};

// `count` finished chromosomes of falling length, each with its centromere, a point and
// a heterochromatin stretch at the end of its long arm, as a traced spread has them.
MeasuringSet tracedSet(int count)
{
    MeasuringSet set;
    set.PointTypeCount = 1;
    int event = 0;
    const auto add = [&set, &event](int type, float position) {
        TraceEvent& e = set.event(++event);
        e.Type = static_cast<std::int16_t>(type);
        e.Position = position;
    };
    for (int c = 1; c <= count; ++c) {
        ChromosomeRecord& record = set.Chromosomes[static_cast<std::size_t>(c)];
        const float length = 300.0f - 2.5f * static_cast<float>(c);
        record.TotalLength = length;
        record.ShortArmFirst = true;
        record.FirstEvent = static_cast<float>(event + 1);
        add(codes::chromosomeStart, 0);
        add(codes::centromere, length * 0.4f);
        add(1, length * 0.6f);
        add(codes::heterochromatinBegins, length * 0.9f);
        record.LastEvent = static_cast<float>(event);
    }
    set.TraceEventCount = event;
    set.ChromosomeNumber = count + 1;
    return set;
}

// A whole project's idiogram after the scale, in rank order, as Draw and kgtool idiogram do.
void BM_WholeProject(benchmark::State& state)
{
    MeasuringSet set = tracedSet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PictureHost host;
        drawIdiogramScale(host.surface());
        drawCurrentSet(host, set, colors::cyan, true);
        benchmark::DoNotOptimize(host.image().constBits());
    }
}
BENCHMARK(BM_WholeProject)->ArgName("chromosomes")->Arg(24)->Arg(82)->Unit(benchmark::kMillisecond);

// A batch comparing `chromosomes` chromosomes of one project, each a bar of its own scale:
// the batch file read as one entry that names them all, then each drawn.
void BM_BatchEntry(benchmark::State& state)
{
    const int chromosomes = static_cast<int>(state.range(0));
    const MeasuringSet set = tracedSet(12);
    std::string text = "sample_set";
    for (int i = 0; i < chromosomes; ++i)
        text += ", " + std::to_string(i % 12 + 1);
    text += ", 0\n";
    for (auto _ : state) {
        const BatchFile batch = parseBatchFile(text);
        PictureHost host;
        drawIdiogramScale(host.surface());
        for (const BatchEntry& entry : batch.entries)
            for (const int chromosome : entry.chromosomes)
                drawComparedChromosome(host, set, colors::cyan, chromosome);
        benchmark::DoNotOptimize(host.image().constBits());
    }
}
BENCHMARK(BM_BatchEntry)
    ->ArgName("chromosomes")
    ->Arg(100)
    ->Arg(160)
    ->Arg(1000)
    ->Arg(1600)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg
