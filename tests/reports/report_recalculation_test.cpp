#include "model/ranking.h"
#include "reports/report_writer.h"
#include "reports/xlsx_sink.h"
#include "storage/file_bytes.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "support/every_element.h"
#include "support/fixture_files.h"
#include "xlsx_reader.h"
#include "xlsx_recalculation.h"

#include <QDir>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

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
        test::expectSameResult(recalculated, written, cell);
        ++formulas;
    }
    EXPECT_GT(formulas, 200);
}

using CsvRows = std::vector<std::vector<std::string>>;

CsvRows csvRows(const std::string& text)
{
    CsvRows rows;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string>& row = rows.emplace_back();
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ','))
            row.push_back(field);
    }
    return rows;
}

// A number as the CSV shows it, a percentage included; nothing for any other field.
std::optional<double> csvNumber(std::string field)
{
    if (!field.empty() && field.back() == '%')
        field.pop_back();
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Rank 1 of the fixture has a short arm of length 0: its shares of eu- and heterochromatin
// divide by 0. The workbook stores the error itself, so a viewer that shows the stored
// values, LibreOffice with its default settings among them, shows what recalculating shows.
TEST(ReportRecalculation, AShareOfAZeroShortArmShowsTheSameErrorStoredAsRecalculated)
{
    MeasuringSet set = readProjectSet(test::fixturePath("zero_short_arm.kgx"));
    rankChromosomes(set);
    ReportSelection selection;
    selection.GeneralSelection = 31; // the lengths, arms, arm ratio and centromere index
    selection.HetEuSelection = 15;   // eu- and heterochromatin in each chromosome and arm, with shares
    XlsxSink workbook;
    ASSERT_TRUE(writeReport(set, selection, workbook).complete);
    QTemporaryDir folder;
    const QString path = folder.filePath("zero.xlsx");
    workbook.save(path.toStdString());

    const test::XlsxWorkbook written = test::readXlsx(path);
    EXPECT_EQ(written.text("Q7"), "% Eu. in short arm");
    EXPECT_EQ(written.text("S7"), "% Het. in short arm");
    EXPECT_EQ(written.cells.at("Q8").formula, "($P$8)/($E$8)");
    EXPECT_EQ(written.cells.at("S8").formula, "($R$8)/($E$8)");
    std::vector<std::string> errors;
    for (const auto& [cell, content] : written.cells)
        if (!written.error(cell).empty())
            errors.push_back(cell + " " + written.error(cell));
    EXPECT_EQ(errors, (std::vector<std::string>{"Q8 #DIV/0!", "S8 #DIV/0!"}));
    EXPECT_EQ(written.numberFormat("Q8"), "0.0000%");

    const QString stored = folder.filePath("stored");
    const QString recalculated = folder.filePath("recalculated");
    ASSERT_TRUE(QDir().mkpath(stored) && QDir().mkpath(recalculated));
    ASSERT_EQ(test::convertWithLibreOffice({path}, stored, "csv", test::OnLoad::ShowStoredValues), "");
    ASSERT_EQ(test::convertWithLibreOffice({path}, recalculated, "csv", test::OnLoad::Recalculate), "");
    const CsvRows shown = csvRows(test::fileBytes(QDir(stored).filePath("zero.csv").toStdString()));
    const CsvRows computed = csvRows(test::fileBytes(QDir(recalculated).filePath("zero.csv").toStdString()));
    ASSERT_EQ(shown.size(), computed.size());
    for (std::size_t row = 0; row < shown.size(); ++row) {
        ASSERT_EQ(shown[row].size(), computed[row].size()) << "row " << row + 1;
        for (std::size_t column = 0; column < shown[row].size(); ++column) {
            const std::optional<double> number = csvNumber(shown[row][column]);
            const std::optional<double> recomputed = csvNumber(computed[row][column]);
            // The workbook stores 16 digits, LibreOffice computes 17: the last one may differ.
            if (number && recomputed)
                EXPECT_NEAR(*number, *recomputed, 1e-12 * std::max(1.0, std::abs(*recomputed)));
            else
                EXPECT_EQ(shown[row][column], computed[row][column])
                    << "row " << row + 1 << " column " << column + 1;
        }
    }
    ASSERT_GE(shown.size(), 8u);
    ASSERT_GE(shown[7].size(), 19u);
    EXPECT_EQ(shown[7][16], "#DIV/0!");
    EXPECT_EQ(shown[7][18], "#DIV/0!");
}

} // namespace
} // namespace kg
