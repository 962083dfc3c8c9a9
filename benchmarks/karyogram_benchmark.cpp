#include "figures/karyogram.h"
#include "figures/karyogram_file.h"
#include "figures/karyogram_layout.h"
#include "model/karyotype.h"
#include "spread_drawing.h"
#include "spread_tracing.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kg {
namespace {

// A generated cell of 60 chromosomes traced along their true axes, at a camera's scale.
struct TracedCell {
    QImage image;
    MeasuringSet set;
    CellKaryotype cell;
};

const TracedCell& sixtyChromosomes()
{
    static const TracedCell traced = [] {
        unsigned long long seed = 1;
        while (spread::generateSpread(seed, "isolated").chromosomes.size() < 60)
            ++seed;
        const spread::GeneratedSpread generated = spread::generateSpread(seed, "isolated");
        TracedCell result;
        result.image = spread::drawSpread(generated);
        result.set = spread::tracedSpread(generated, "spread.png", 1550, 100);
        result.cell = analyseCell(result.set, "spread", 2);
        return result;
    }();
    return traced;
}

// From the traced cell to the figure laid out: strip width measured, every chromosome cut out,
// the display levels applied, the rows laid out.
void BM_Karyogram(benchmark::State& state)
{
    const TracedCell& traced = sixtyChromosomes();
    KaryogramSettings settings;
    settings.maskBackground = state.range(0) != 0;
    std::size_t strips = 0;
    for (auto _ : state) {
        const Karyogram karyogram =
            makeKaryogram(traced.image, DisplayLookup(), traced.set, traced.cell, settings);
        const KaryogramLayout layout = layoutKaryogram(karyogram, defaultRowWidth(karyogram));
        strips = layout.strips.size();
        benchmark::DoNotOptimize(strips);
    }
    state.counters["chromosomes"] = static_cast<double>(strips);
}
BENCHMARK(BM_Karyogram)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The laid-out karyogram written as each format.
void BM_KaryogramFile(benchmark::State& state)
{
    const TracedCell& traced = sixtyChromosomes();
    const Karyogram karyogram = makeKaryogram(traced.image, DisplayLookup(), traced.set, traced.cell, {});
    const KaryogramLayout layout = layoutKaryogram(karyogram, defaultRowWidth(karyogram));
    const char* names[] = {"k.png", "k.tif", "k.svg", "k.pdf"};
    QTemporaryDir folder;
    const std::string path = folder.filePath(QLatin1String(names[state.range(0)])).toStdString();
    for (auto _ : state)
        writeKaryogram(path, *karyogramFormatOf(path), layout, traced.set.ImageResolution, "cell");
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_KaryogramFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg
