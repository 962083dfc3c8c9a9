#include "reports/formula_evaluation.h"

#include "reports/xlsx_sink.h"
#include "xlsx_reader.h"
#include "xlsx_recalculation.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace kg {
namespace {

constexpr FormulaError divisionByZero = FormulaError::DivisionByZero;
constexpr FormulaError notANumber = FormulaError::NotANumber;
const CellContent empty;
const CellContent text = std::string("N/A");

TEST(FormulaEvaluation, OperandsQuotientsAndSumsFollowTheSpreadsheet)
{
    EXPECT_EQ(operandOf(empty), FormulaValue(0.0));
    EXPECT_EQ(operandOf(2.5), FormulaValue(2.5));
    EXPECT_EQ(operandOf(text), FormulaValue(notANumber));
    EXPECT_EQ(operandOf(divisionByZero), FormulaValue(divisionByZero));

    const struct {
        FormulaValue dividend;
        FormulaValue divisor;
        FormulaValue quotient;
    } quotients[] = {
        {6.0, 3.0, 2.0},
        {1.0, 0.0, divisionByZero},
        {0.0, 0.0, divisionByZero},
        {-0.0, -0.0, divisionByZero},
        {notANumber, 0.0, notANumber},
        {divisionByZero, notANumber, divisionByZero}, // the dividend's error comes first
        {notANumber, divisionByZero, notANumber},
        {2.0, divisionByZero, divisionByZero},
    };
    for (const auto& q : quotients)
        EXPECT_EQ(quotient(q.dividend, q.divisor), q.quotient);

    EXPECT_EQ(sumOf(std::vector<CellContent>{}), FormulaValue(0.0));
    EXPECT_EQ(sumOf(std::vector<CellContent>{empty, 1.5, text, 2.0}), FormulaValue(3.5));
    EXPECT_EQ(sumOf(std::vector<CellContent>{1.0, notANumber, divisionByZero}), FormulaValue(notANumber));
    EXPECT_EQ(contentOf(divisionByZero), CellContent(divisionByZero));
    EXPECT_EQ(contentOf(1.5), CellContent(1.5));
}

// Every pair of what a cell can hold, divided and summed in a workbook: LibreOffice,
// recalculating, computes each result the rules gave, the errors and which of two comes first
// included.
TEST(FormulaEvaluationRecalculation, LibreOfficeComputesWhatTheRulesGive)
{
    struct Operand {
        CellContent content;
        std::optional<CellWrite> write; // how the cell A or B of a row is written
    };
    const auto value = [](double number) { return CellWrite{0, 0, CellProperty::Value, {}, number, {}}; };
    const std::vector<Operand> operands{
        {empty, std::nullopt},
        {6.0, value(6)},
        {0.0, value(0)},
        {text, CellWrite{0, 0, CellProperty::Value, "N/A", {}, {}}},
        {divisionByZero, CellWrite{0, 0, CellProperty::Formula, "=1/0", {}, divisionByZero}},
        {notANumber, CellWrite{0, 0, CellProperty::Formula, "=\"a\"+1", {}, notANumber}},
    };
    XlsxSink sink;
    int row = 0;
    for (const Operand& a : operands) {
        for (const Operand& b : operands) {
            ++row;
            const std::string r = "r" + std::to_string(row);
            for (const auto& [column, operand] : {std::pair{1, &a}, std::pair{2, &b}}) {
                if (!operand->write)
                    continue;
                CellWrite write = *operand->write;
                write.row = row;
                write.column = column;
                sink.write(write);
            }
            const auto formula = [&](int column, const std::string& text, const FormulaValue& result) {
                const auto* number = std::get_if<double>(&result);
                const auto* error = std::get_if<FormulaError>(&result);
                sink.write({row, column, CellProperty::FormulaR1C1, text,
                            number ? std::optional<double>(*number) : std::nullopt,
                            error ? std::optional<FormulaError>(*error) : std::nullopt});
            };
            formula(3, "=(" + r + "c1)/(" + r + "c2)", quotient(operandOf(a.content), operandOf(b.content)));
            formula(4, "=SUM(" + r + "c1:" + r + "c2)",
                    sumOf(std::vector<CellContent>{a.content, b.content}));
        }
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("rules.xlsx");
    sink.save(path.toStdString());
    const QString out = folder.filePath("recalculated");
    ASSERT_TRUE(QDir().mkpath(out));
    ASSERT_EQ(test::recalculateWithLibreOffice({path}, out), "");

    const test::XlsxWorkbook written = test::readXlsx(path);
    const test::XlsxWorkbook recalculated = test::readXlsx(QDir(out).filePath("rules.xlsx"));
    int formulas = 0;
    int errors = 0;
    for (const auto& [cell, original] : written.cells) {
        if (!original.hasFormula)
            continue;
        test::expectSameResult(recalculated, written, cell);
        ++formulas;
        errors += written.error(cell).empty() ? 0 : 1;
    }
    EXPECT_EQ(formulas, 2 * 36 + 2 * 6 + 2 * 6);
    EXPECT_GT(errors, 40);
}

} // namespace
} // namespace kg
