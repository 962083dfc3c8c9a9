#include "model/completion.h"
#include "model/point_marking.h"
#include "model/ranking.h"
#include "model/tracing.h"
#include "model/unattended_dialogs.h"
#include "reports/report_writer.h"
#include "reports/xlsx_sink.h"
#include "support/every_element.h"
#include "support/fake_view.h"
#include "support/null_surface.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <xlsxwriter.h>

namespace kg {
namespace {

using test::NullSurface;

// The largest set: 101 chromosomes with centromeres, 9 types (every third a segment
// type) and point records up to the limit of 10,001.
MeasuringSet fullSet()
{
    MeasuringSet set;
    Preferences prefs;
    prefs.RMMenu = false;
    prefs.AutoScroll = false;
    UnattendedDialogs dialogs;
    Menus menus;
    StatusBar status;
    NullSurface surface;
    test::FakeView view;
    MeasuringContext ctx{set, prefs, dialogs, dialogs, menus, status, surface, view};
    installBuiltInPointTypes(set);
    for (int t = 1; t <= limits::maxPointTypes; ++t) {
        PointTypeDefinition definition;
        definition.description = "type " + std::to_string(t);
        definition.isSegment = t % 3 == 0;
        dialogs.queueDefinition(definition);
        defineType(ctx, DefineOrigin::PointsMenu);
    }
    prepareChromosome(ctx);
    for (int c = 0; c < limits::maxChromosomes && set.TraceEventCount < limits::maxTraceEvents - 110; ++c) {
        for (int i = 0; i <= 100; ++i) {
            traceClick(ctx, MouseButton::Left, {}, {},
                       {static_cast<double>(c * 10), static_cast<double>(i + c)});
            if (i == 30)
                markCentromere(ctx);
            if (i % 10 == 5)
                for (int t = 1; t <= limits::maxPointTypes; ++t)
                    placePoint(ctx, t);
        }
        finishCommand(ctx);
    }
    rankChromosomes(set);
    return set;
}

const MeasuringSet& theSet()
{
    static const MeasuringSet set = fullSet();
    return set;
}

class CollectingSink : public CellSink {
public:
    void write(const CellWrite& cell) override { cells.push_back(cell); }
    std::vector<CellWrite> cells;
};

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The report as the Data command makes it: the cell writes and the saved workbook.
void BM_FullReportToXlsx(benchmark::State& state)
{
    const MeasuringSet& set = theSet();
    const ReportSelection selection = test::everyElement(set);
    QTemporaryDir dir;
    const std::string path = dir.filePath("report.xlsx").toStdString();
    for (auto _ : state) {
        XlsxSink workbook;
        writeReport(set, selection, workbook);
        workbook.save(path);
    }
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_FullReportToXlsx)->Unit(benchmark::kMillisecond);

// libxlsxwriter alone writing the same cells, already computed, as the floor.
void BM_SameCellsWithLibxlsxwriterAlone(benchmark::State& state)
{
    const MeasuringSet& set = theSet();
    CollectingSink collected;
    writeReport(set, test::everyElement(set), collected);
    QTemporaryDir dir;
    const std::string path = dir.filePath("plain.xlsx").toStdString();
    for (auto _ : state) {
        lxw_workbook* workbook = workbook_new(path.c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        for (const CellWrite& cell : collected.cells) {
            const auto row = static_cast<lxw_row_t>(cell.row - 1);
            const auto column = static_cast<lxw_col_t>(cell.column - 1);
            if (cell.property == CellProperty::Formula || cell.property == CellProperty::FormulaR1C1)
                worksheet_write_formula_num(sheet, row, column, cell.text.c_str(), nullptr,
                                            cell.number.value_or(0));
            else if (cell.property == CellProperty::Value && cell.number)
                worksheet_write_number(sheet, row, column, *cell.number, nullptr);
            else if (cell.property == CellProperty::Value)
                worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
        }
        workbook_close(workbook);
    }
    state.counters["cells"] = static_cast<double>(collected.cells.size());
}
BENCHMARK(BM_SameCellsWithLibxlsxwriterAlone)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg

BENCHMARK_MAIN();
