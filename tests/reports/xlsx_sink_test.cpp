#include "reports/r1c1_formula.h"
#include "reports/xlsx_sink.h"

#include "platform/app_error.h"
#include "reports/memory_sink.h"
#include "support/fixture_files.h"
#include "support/temporary_folder.h"
#include "xlsx_reader.h"
#include "xlsx_recalculation.h"

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace kg {
namespace {

struct R1C1Case {
    const char* name;
    std::string r1c1;
    std::string a1;
};

void PrintTo(const R1C1Case& c, std::ostream* os)
{
    *os << c.name << ": \"" << c.r1c1 << "\" -> \"" << c.a1 << "\"";
}

class R1C1Formula : public testing::TestWithParam<R1C1Case> {};

TEST_P(R1C1Formula, BecomesTheSameFormulaInA1Form)
{
    EXPECT_EQ(a1FormulaOf(GetParam().r1c1), GetParam().a1);
}

INSTANTIATE_TEST_SUITE_P(
    , R1C1Formula,
    testing::Values(
        R1C1Case{"ratio", "=(r8c3)/(r21c3)", "=($C$8)/($C$21)"},
        R1C1Case{"range", "=Sum(r8c3:r19c3)", "=Sum($C$8:$C$19)"},
        R1C1Case{"functionInCapitals", "=SUM(r8c12:r19c12)", "=SUM($L$8:$L$19)"},
        R1C1Case{"relativeDistance", "=(r9c2)/( 45.5*10000/(r5c2*r4c2))",
                 "=($B$9)/( 45.5*10000/($B$5*$B$4))"},
        R1C1Case{"eitherCase", "=R1C1+r2C2+R3c3", "=$A$1+$B$2+$C$3"},
        R1C1Case{"lastSingleLetters", "=r1c26+r1c27", "=$Z$1+$AA$1"},
        R1C1Case{"twoLetterBoundaries", "=r2c52+r2c53+r2c702", "=$AZ$2+$BA$2+$ZZ$2"},
        R1C1Case{"threeLetters", "=r3c703", "=$AAA$3"},
        R1C1Case{"sheetCorner", "=r1048576c16384", "=$XFD$1048576"},
        R1C1Case{"namesStayNames", "=( 123.5*10000)/(ImageRes*Mag)", "=( 123.5*10000)/(ImageRes*Mag)"},
        R1C1Case{"namesThatContainAReference", "=Xr1c1+ab_r2c3+r1c1x+r1c1_2", "=Xr1c1+ab_r2c3+r1c1x+r1c1_2"},
        R1C1Case{"afterADigitOrPoint", "=2r1c1+1.r1c1+2*r1c1", "=2r1c1+1.r1c1+2*$A$1"},
        R1C1Case{"incomplete", "=r5+rc+r5c+c5+r+rr5c5", "=r5+rc+r5c+c5+r+rr5c5"},
        R1C1Case{"outsideTheSheet", "=r0c1+r1c0+r1048577c1+r1c16385+r99999999999999999999c1",
                 "=r0c1+r1c0+r1048577c1+r1c16385+r99999999999999999999c1"},
        R1C1Case{"quotedText", "=\"r1c1\"&r1c1", "=\"r1c1\"&$A$1"}, R1C1Case{"empty", "", ""}),
    [](const testing::TestParamInfo<R1C1Case>& info) { return std::string(info.param.name); });

// Collects the writes of a test report in order.
struct Writes {
    std::vector<CellWrite> list;

    void text(int row, int column, const std::string& text)
    {
        list.push_back({row, column, CellProperty::Value, text, {}, {}});
    }
    void number(int row, int column, double number)
    {
        list.push_back({row, column, CellProperty::Value, {}, number, {}});
    }
    void formula(int row, int column, const std::string& text, double value)
    {
        list.push_back({row, column, CellProperty::Formula, text, value, {}});
    }
    void r1c1(int row, int column, const std::string& text, double value)
    {
        list.push_back({row, column, CellProperty::FormulaR1C1, text, value, {}});
    }
    void r1c1(int row, int column, const std::string& text, FormulaError error)
    {
        list.push_back({row, column, CellProperty::FormulaR1C1, text, {}, error});
    }
    void percent(int row, int column)
    {
        list.push_back({row, column, CellProperty::NumberFormat, "0.0000%", {}, {}});
    }
    void name(int row, int column, const std::string& name)
    {
        list.push_back({row, column, CellProperty::Name, name, {}, {}});
    }

    // Saves them and returns the workbook's path inside `folder`.
    QString save(const QTemporaryDir& folder, const QString& name = "report.xlsx") const
    {
        XlsxSink sink;
        for (const CellWrite& write : list)
            sink.write(write);
        const QString path = folder.filePath(name);
        sink.save(path.toStdString());
        return path;
    }
};

TEST(XlsxSink, WritesFormulasWithTheirValuesNamesFormatsAndTexts)
{
    Writes writes;
    writes.text(1, 1, "Set ID: A-17");
    writes.number(4, 2, 1000);
    writes.name(4, 2, "Mag");
    writes.number(5, 2, 41000.5);
    writes.name(5, 2, "ImageRes");
    writes.formula(8, 3, "=( 123.5*10000)/(ImageRes*Mag)", 0.030121584);
    writes.r1c1(8, 4, "=(r8c3)/(r21c3)", 0.25);
    writes.percent(8, 4);
    writes.r1c1(21, 3, "=Sum(r8c3:r19c3)", 0.1 + 0.2);
    writes.text(9, 1, "=1+1");
    writes.text(9, 2, " 3");
    writes.text(9, 3, "N/A");
    QTemporaryDir folder;
    const test::XlsxWorkbook book = test::readXlsx(writes.save(folder));

    const test::XlsxCell& length = book.cells.at("C8");
    EXPECT_EQ(length.formula, "( 123.5*10000)/(ImageRes*Mag)");
    EXPECT_DOUBLE_EQ(book.number("C8"), 0.030121584);
    const test::XlsxCell& share = book.cells.at("D8");
    EXPECT_EQ(share.formula, "($C$8)/($C$21)");
    EXPECT_DOUBLE_EQ(book.number("D8"), 0.25);
    EXPECT_EQ(book.numberFormat("D8"), "0.0000%");
    EXPECT_EQ(book.numberFormat("C8"), "General");
    EXPECT_EQ(book.cells.at("C21").formula, "Sum($C$8:$C$19)");
    EXPECT_DOUBLE_EQ(book.number("C21"), 0.1 + 0.2);

    EXPECT_EQ(book.definedNames,
              (std::map<std::string, std::string>{{"ImageRes", "Sheet1!$B$5"}, {"Mag", "Sheet1!$B$4"}}));
    EXPECT_FALSE(book.cells.at("B5").hasFormula);
    EXPECT_EQ(book.cells.at("B5").type, "");
    EXPECT_DOUBLE_EQ(book.number("B5"), 41000.5);

    for (const char* cell : {"A1", "A9", "B9", "C9"})
        EXPECT_FALSE(book.cells.at(cell).hasFormula) << cell;
    EXPECT_EQ(book.text("A1"), "Set ID: A-17");
    EXPECT_EQ(book.text("A9"), "=1+1");
    EXPECT_EQ(book.text("B9"), " 3");
    EXPECT_EQ(book.text("C9"), "N/A");
}

TEST(XlsxSink, TheLastWriteToACellWinsAndItsFormatHoldsWhicheverCameFirst)
{
    Writes writes;
    writes.number(8, 3, 1);
    writes.r1c1(8, 3, "=r8c2", 2);
    writes.text(8, 3, "N/A"); // a text replaces a formula
    writes.text(8, 4, "N/A");
    writes.r1c1(8, 4, "=(r8c3)/(r9c3)", 0.5); // and a formula a text
    writes.percent(8, 5);
    writes.r1c1(8, 5, "=(r8c4)/(r9c4)", 0.75); // the format came before the formula
    writes.r1c1(8, 6, "=(r8c4)/(r9c4)", 0.75);
    writes.percent(8, 6);
    writes.number(8, 6, 0.125); // the format stays when a number replaces the formula
    QTemporaryDir folder;
    const test::XlsxWorkbook book = test::readXlsx(writes.save(folder));

    EXPECT_FALSE(book.cells.at("C8").hasFormula);
    EXPECT_EQ(book.text("C8"), "N/A");
    EXPECT_EQ(book.cells.at("D8").formula, "($C$8)/($C$9)");
    EXPECT_EQ(book.numberFormat("D8"), "General");
    EXPECT_EQ(book.cells.at("E8").formula, "($D$8)/($D$9)");
    EXPECT_DOUBLE_EQ(book.number("E8"), 0.75);
    EXPECT_EQ(book.numberFormat("E8"), "0.0000%");
    EXPECT_FALSE(book.cells.at("F8").hasFormula);
    EXPECT_DOUBLE_EQ(book.number("F8"), 0.125);
    EXPECT_EQ(book.numberFormat("F8"), "0.0000%");
}

TEST(XlsxSink, FreezesTheHeaderAndWidensColumnsToTheirTexts)
{
    Writes writes;
    writes.text(2, 1, "Project: /a/very/long/folder/name/that/overflows/into/the/empty/cells/project.kgx");
    writes.text(7, 1, "Marking order");
    writes.text(7, 2, "Rank");
    writes.number(8, 2, 123456);
    writes.text(7, 8, "Cent. Index (S/(L+S))");
    writes.r1c1(8, 9, "=r8c8", 0); // a column of numbers only keeps the default width
    QTemporaryDir folder;
    const test::XlsxWorkbook book = test::readXlsx(writes.save(folder));

    EXPECT_EQ(book.frozenTopLeft, "A8");
    // The file holds the width with the padding of the cell, less than a character.
    EXPECT_GE(book.columnWidths.at(8), 21);
    EXPECT_LE(book.columnWidths.at(8), 23);
    EXPECT_GE(book.columnWidths.at(1), 14);
    EXPECT_LE(book.columnWidths.at(1), 25);    // long texts are capped
    EXPECT_EQ(book.columnWidths.count(2), 0u); // short texts keep the default width
    EXPECT_EQ(book.columnWidths.count(9), 0u); // and so do numbers
}

TEST(XlsxSink, RefusesCellsOutsideTheSheetNumbersThatAreNotFiniteAndFormulasWithoutTheirValue)
{
    const double inf = std::numeric_limits<double>::infinity();
    const FormulaError divisionByZero = FormulaError::DivisionByZero;
    for (const CellWrite& bad : {
             CellWrite{0, 1, CellProperty::Value, "x", {}, {}},
             CellWrite{1, 0, CellProperty::Value, "x", {}, {}},
             CellWrite{1048577, 1, CellProperty::Value, "x", {}, {}},
             CellWrite{1, 16385, CellProperty::FormulaR1C1, "=1", 1.0, {}},
             CellWrite{1, 1, CellProperty::Value, {}, inf, {}},
             CellWrite{1, 1, CellProperty::Value, {}, std::nan(""), {}},
             CellWrite{1, 1, CellProperty::FormulaR1C1, "=(r8c1)/(r8c2)", inf, {}},
             CellWrite{1, 1, CellProperty::Formula, "=1/0", {}, {}},
             CellWrite{1, 1, CellProperty::Formula, "=1/0", 0.0, divisionByZero},
             CellWrite{1, 1, CellProperty::Value, "x", {}, divisionByZero},
         }) {
        XlsxSink sink;
        try {
            sink.write(bad);
            ADD_FAILURE() << ::testing::PrintToString(bad);
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), errorNumbers::invalidArgument) << error.what();
        }
    }
    XlsxSink sink;
    EXPECT_NO_THROW(sink.write({1048576, 16384, CellProperty::Value, {}, 1.0, {}}));
}

// A spreadsheet that recalculates shows the error, and so must one that shows what the
// file stores: the error value itself, not a number and not a text.
TEST(XlsxSink, AFormulaThatCannotBeComputedStoresItsError)
{
    Writes writes;
    writes.text(8, 1, "N/A");
    writes.r1c1(8, 3, "=(r8c2)/(r8c2)", FormulaError::DivisionByZero);
    writes.percent(8, 3);
    writes.r1c1(8, 4, "=(r8c1)/(r8c2)", FormulaError::NotANumber);
    writes.r1c1(10, 3, "=Sum(r8c3:r9c3)", FormulaError::DivisionByZero);
    writes.r1c1(80, 3, "=r10c3", FormulaError::DivisionByZero); // "C80" starts with "C8"
    writes.r1c1(80, 4, "=r10c3+1", 1.5);
    QTemporaryDir folder;
    const test::XlsxWorkbook book = test::readXlsx(writes.save(folder));

    const struct {
        const char* cell;
        const char* formula;
        const char* error;
    } errors[] = {{"C8", "($B$8)/($B$8)", "#DIV/0!"},
                  {"D8", "($A$8)/($B$8)", "#VALUE!"},
                  {"C10", "Sum($C$8:$C$9)", "#DIV/0!"},
                  {"C80", "$C$10", "#DIV/0!"}};
    for (const auto& e : errors) {
        const test::XlsxCell& cell = book.cells.at(e.cell);
        EXPECT_EQ(cell.formula, e.formula) << e.cell;
        EXPECT_EQ(cell.type, "e") << e.cell;
        EXPECT_EQ(cell.value, e.error) << e.cell;
    }
    EXPECT_EQ(book.numberFormat("C8"), "0.0000%");
    EXPECT_EQ(book.cells.at("D80").type, "");
    EXPECT_DOUBLE_EQ(book.number("D80"), 1.5);
    EXPECT_EQ(book.text("A8"), "N/A");
}

TEST(XlsxSink, AFailedSaveSaysWhyAndKeepsTheOldFileAndNoTemporaryOne)
{
    QTemporaryDir folder;
    const test::TemporaryFolder temporaries;
    const std::string old = folder.filePath("old.xlsx").toStdString();
    test::writeBytes(old, "before");

    XlsxSink tooLong;
    tooLong.write({1, 1, CellProperty::Value, std::string(40000, 'x'), {}, {}}); // more than a cell holds
    try {
        tooLong.save(old);
        ADD_FAILURE() << "saved a text of 40000 characters";
    } catch (const FileAccessError& error) {
        ADD_FAILURE() << error.what();
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), errorNumbers::internalError);
        EXPECT_TRUE(std::string(error.what()).starts_with("Could not make the workbook: cell (1, 1): "))
            << error.what();
    }
    EXPECT_EQ(test::fileBytes(old), "before");

    XlsxSink fine;
    fine.write({1, 1, CellProperty::Value, "x", {}, {}});
    const std::string missingFolder = folder.filePath("gone/report.xlsx").toStdString();
    try {
        fine.save(missingFolder);
        ADD_FAILURE() << "saved " << missingFolder;
    } catch (const FileAccessError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("Could not save " + missingFolder)) << error.what();
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files) == QStringList{"old.xlsx"});
    EXPECT_EQ(temporaries.entries(), QStringList{});
}

// The writes of a report of three chromosomes, the third without a centromere, with the
// lengths, their sum and share, the arms, their ratio and index and a point distance.
Writes realisticReport()
{
    const double mag = 1000;
    const double resolution = 41000.5;
    const auto micrometres = [&](double pixels) { return pixels * 10000 / (resolution * mag); };
    Writes w;
    w.text(1, 1, "Set ID: =1+1");
    w.text(2, 1, "Project: /data/spreads/A-17.kgx");
    w.text(4, 1, "Mag:");
    w.number(4, 2, mag);
    w.name(4, 2, "Mag");
    w.text(5, 1, "Image resolution:");
    w.number(5, 2, resolution);
    w.name(5, 2, "ImageRes");
    w.text(5, 3, "pixels per cm");
    for (const auto& [column, heading] :
         std::vector<std::pair<int, std::string>>{{1, "Marking order"},
                                                  {2, "Rank"},
                                                  {3, "Length each"},
                                                  {4, "% of set"},
                                                  {5, "Long arm"},
                                                  {6, "Short arm"},
                                                  {7, "Arm Ratio (L/S)"},
                                                  {8, "Cent. Index (S/(L+S))"}})
        w.text(7, column, heading);

    struct Chromosome {
        const char* total;
        double totalPixels;
        const char* longArm; // nothing without a centromere
        double longPixels;
        const char* shortArm;
        double shortPixels;
    };
    const std::vector<Chromosome> chromosomes{{" 123.5", 123.5, " 80.5", 80.5, " 43", 43},
                                              {" 98.25", 98.25, " 60", 60, " 38.25", 38.25},
                                              {" 45.5", 45.5, nullptr, 0, nullptr, 0}};
    const auto lengthFormula = [](const std::string& pixels) {
        return "=(" + pixels + "*10000)/(ImageRes*Mag)";
    };
    const int totalsRow = 12;
    double sum = 0;
    for (const Chromosome& c : chromosomes)
        sum += micrometres(c.totalPixels);
    for (int i = 1; i <= 3; ++i) {
        const Chromosome& c = chromosomes[i - 1];
        const int row = 7 + i;
        const std::string r = "r" + std::to_string(row);
        w.number(row, 1, 4 - i);
        w.number(row, 2, i);
        w.formula(row, 3, lengthFormula(c.total), micrometres(c.totalPixels));
        w.r1c1(row, 4, "=(" + r + "c3)/(r12c3)", micrometres(c.totalPixels) / sum);
        w.percent(row, 4);
        if (!c.longArm) {
            for (int column = 5; column <= 8; ++column)
                w.text(row, column, "N/A");
            continue;
        }
        w.formula(row, 5, lengthFormula(c.longArm), micrometres(c.longPixels));
        w.formula(row, 6, lengthFormula(c.shortArm), micrometres(c.shortPixels));
        w.r1c1(row, 7, "=(" + r + "c5)/(" + r + "c6)", c.longPixels / c.shortPixels);
        w.r1c1(row, 8, "=(" + r + "c6)/(" + r + "c3)", c.shortPixels / c.totalPixels);
    }
    w.text(totalsRow, 2, "Totals for set:");
    w.r1c1(totalsRow, 3, "=Sum(r8c3:r10c3)", sum);

    w.text(14, 1, "Points (chromosomes listed by rank order)");
    w.text(15, 1, "Satellite");
    w.text(16, 2, "Chromosome # 1");
    w.text(17, 2, "Arm");
    w.text(17, 3, "Dist. from cent.");
    w.text(17, 4, "Rel. dist.");
    w.text(18, 2, "S");
    w.formula(18, 3, lengthFormula(" 12.5"), micrometres(12.5));
    w.r1c1(18, 4, "=(r18c3)/( 43*10000/(r5c2*r4c2))", 12.5 / 43);
    w.percent(18, 4);
    return w;
}

// LibreOffice recalculates every formula of the report; each result must be the value
// the workbook carries, which proves the conversion of references and the names. A
// control workbook with a wrong value proves that the values were really recalculated.
TEST(XlsxSinkRecalculation, LibreOfficeComputesTheValuesTheWorkbookCarries)
{
    QTemporaryDir folder;
    const QString report = realisticReport().save(folder, "report.xlsx");
    Writes control;
    control.formula(1, 1, "=2+2", 5);
    const QString controlPath = control.save(folder, "control.xlsx");
    const QString out = folder.filePath("recalculated");
    ASSERT_TRUE(QDir().mkpath(out));

    const auto start = std::chrono::steady_clock::now();
    const std::string failure = test::recalculateWithLibreOffice({report, controlPath}, out);
    ASSERT_EQ(failure, "");
    RecordProperty("libreoffice_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::steady_clock::now() - start)
                                                          .count()));

    EXPECT_EQ(test::readXlsx(QDir(out).filePath("control.xlsx")).cells.at("A1").value, "4");

    const test::XlsxWorkbook written = test::readXlsx(report);
    const test::XlsxWorkbook recalculated = test::readXlsx(QDir(out).filePath("report.xlsx"));
    int formulas = 0;
    for (const auto& [cell, original] : written.cells) {
        ASSERT_EQ(recalculated.cells.count(cell), 1u) << cell;
        const test::XlsxCell& result = recalculated.cells.at(cell);
        if (original.type == "s") {
            EXPECT_EQ(recalculated.text(cell), written.text(cell));
            continue;
        }
        EXPECT_EQ(result.hasFormula, original.hasFormula) << cell;
        const double expected = written.number(cell);
        EXPECT_NEAR(recalculated.number(cell), expected, 1e-9 * std::abs(expected))
            << cell << " =" << original.formula << " gave \"" << result.value << "\"";
        formulas += original.hasFormula ? 1 : 0;
    }
    EXPECT_EQ(formulas, 17);
    EXPECT_EQ(recalculated.numberFormat("D18"), "0.0000%");
}

} // namespace
} // namespace kg
