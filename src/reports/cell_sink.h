#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kg {

// The error a formula shows in place of a value it cannot compute.
enum class FormulaError {
    DivisionByZero, // #DIV/0!
    NotANumber,     // #VALUE!: arithmetic on a text
};

// The error as the spreadsheet writes it in the cell.
constexpr std::string_view formulaErrorText(FormulaError error)
{
    return error == FormulaError::DivisionByZero ? "#DIV/0!" : "#VALUE!";
}

// The property of a cell that one write sets.
enum class CellProperty {
    Value,        // `text`, or `number` when it is set
    Formula,      // A1 formula text using the names Mag and ImageRes; `number` or `error` is its value
    FormulaR1C1,  // formula text with R1C1 references; `number` or `error` is its value
    NumberFormat, // `text`, always "0.0000%"
    Name,         // `text` becomes a workbook name of the cell
};

// One cell write of the report, in the order the report makes them. Rows and columns
// count from 1. Every formula carries the value it computes, or the error it shows when it
// cannot compute one, so that a workbook shows what the spreadsheet would before anything
// recalculates it.
struct CellWrite {
    int row = 0;
    int column = 0;
    CellProperty property = CellProperty::Value;
    std::string text;
    std::optional<double> number;
    std::optional<FormulaError> error;
    bool operator==(const CellWrite&) const = default;
};

// Where the report's cell writes go: a workbook file, or memory in tests.
class CellSink {
public:
    virtual ~CellSink() = default;
    virtual void write(const CellWrite& cell) = 0;
};

} // namespace kg
