#include "model/ranking.h"
#include "reports/report_writer.h"
#include "reports/xlsx_sink.h"
#include "storage/file_bytes.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "support/every_element.h"
#include "xlsx_reader.h"
#include "xlsx_recalculation.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace kg {
namespace {

// The traced example with every element of every tab selected: the workbook the report
// writes, recalculated by LibreOffice, gives back every value it carries.
TEST(ReportRecalculation, EveryFormulaOfAFullReportComputesTheValueTheWorkbookCarries)
{
    const std::string examples = KG_EXAMPLES_DIR;
    MeasuringSet set = readProjectSet(examples + "/sample_set.kgx");
    applyPointTypes(decodePointsList(readOwnFile(examples + "/sample_types.pnt", pointsListFormat::firstLine,
                                                 pointsListFormat::largestFile))
                        .PointTypes,
                    set);
    rankChromosomes(set);
    const ReportSelection selection = test::everyElement(set);

    XlsxSink workbook;
    ASSERT_TRUE(writeReport(set, selection, workbook).complete);
    QTemporaryDir folder;
    const QString path = folder.filePath("full.xlsx");
    workbook.save(path.toStdString());
    const QString out = folder.filePath("recalculated");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_EQ(test::recalculateWithLibreOffice({path}, out), "");

    const test::XlsxWorkbook written = test::readXlsx(path);
    const test::XlsxWorkbook recalculated = test::readXlsx(QDir(out).filePath("full.xlsx"));
    int formulas = 0;
    for (const auto& [cell, original] : written.cells) {
        if (!original.hasFormula || original.value.empty())
            continue;
        ASSERT_EQ(recalculated.cells.count(cell), 1u) << cell;
        const double expected = written.number(cell);
        EXPECT_NEAR(recalculated.number(cell), expected, 1e-9 * std::max(1.0, std::abs(expected)))
            << cell << " =" << original.formula;
        ++formulas;
    }
    EXPECT_GT(formulas, 200);
}

} // namespace
} // namespace kg
