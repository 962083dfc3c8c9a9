#include "figures/karyotype_idiogram_data.h"
#include "figures/karyotype_idiogram_layout.h"
#include "figures/karyotype_idiogram_painting.h"
#include "figures/measured_cells.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <list>

namespace kg {
namespace {

constexpr int groups = 60;
constexpr int cellCount = 10;

// Ten cells of 60 chromosomes each (one a group), every one with a heterochromatin block and a
// signal, lengths varying from cell to cell.
struct TenCells {
    TenCells()
    {
        for (int c = 0; c < cellCount; ++c) {
            test::MeasuredCell cell;
            for (int g = 0; g < groups; ++g) {
                const double length = 20.0 - 0.25 * g + 0.1 * ((c * 7 + g) % 5);
                const double S = length * (0.3 + 0.01 * ((c + g) % 10));
                cell.chromosome(
                    S, length - S, (c + g) % 2 == 0,
                    {{codes::heterochromatinBegins, -1.0, -0.85}, {1, 0.4 + 0.01 * c, 0.4 + 0.01 * c}});
            }
            sets.push_back(cell);
        }
        for (const test::MeasuredCell& cell : sets) {
            analyses.push_back(analyseCell(cell.set(), "cell", 1));
            cells.push_back({&cell.set(), &analyses.back()});
        }
    }
    std::list<test::MeasuredCell> sets;
    std::list<CellKaryotype> analyses;
    std::vector<IdiogramCell> cells;
};

const TenCells& tenCells()
{
    static const TenCells fixture;
    return fixture;
}

// From the cells' analyses to the laid-out figure: the group means, SDs and marks, then the layout.
void BM_KaryotypeIdiogramLayout(benchmark::State& state)
{
    const TenCells& fixture = tenCells();
    for (auto _ : state) {
        const KaryotypeIdiogramLayout layout =
            layoutKaryotypeIdiogram({idiogramKaryotype(fixture.cells, {}, false, "Ten cells")}, "Ten cells");
        benchmark::DoNotOptimize(layout.size.widthMm);
    }
}
BENCHMARK(BM_KaryotypeIdiogramLayout)->Unit(benchmark::kMillisecond);

// The whole figure drawn at 300 dpi, means and layout included, without encoding a file.
void BM_KaryotypeIdiogramPaint(benchmark::State& state)
{
    const TenCells& fixture = tenCells();
    for (auto _ : state) {
        const KaryotypeIdiogramLayout layout =
            layoutKaryotypeIdiogram({idiogramKaryotype(fixture.cells, {}, false, "Ten cells")}, "Ten cells");
        constexpr double pixelsPerMm = 300 / 25.4;
        QImage image(static_cast<int>(layout.size.widthMm * pixelsPerMm),
                     static_cast<int>(layout.size.heightMm * pixelsPerMm), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(pixelsPerMm, pixelsPerMm);
        paintKaryotypeIdiogram(painter, layout);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_KaryotypeIdiogramPaint)->Unit(benchmark::kMillisecond);

// The whole figure drawn: means, layout and the file written in each format.
void BM_KaryotypeIdiogramFile(benchmark::State& state)
{
    const TenCells& fixture = tenCells();
    const auto format = static_cast<FigureFormat>(state.range(0));
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("figure")).toStdString();
    for (auto _ : state) {
        const KaryotypeIdiogramLayout layout =
            layoutKaryotypeIdiogram({idiogramKaryotype(fixture.cells, {}, false, "Ten cells")}, "Ten cells");
        writeKaryotypeIdiogram(path, format, layout, 300, "Ten cells");
    }
}
BENCHMARK(BM_KaryotypeIdiogramFile)
    ->Arg(static_cast<int>(FigureFormat::Svg))
    ->Arg(static_cast<int>(FigureFormat::Pdf))
    ->Arg(static_cast<int>(FigureFormat::Png))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg
