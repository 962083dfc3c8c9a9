#pragma once

#include <optional>
#include <string>

namespace kg {

// The property of a cell that one write sets.
enum class CellProperty {
    Value,        // `text`, or `number` when it is set
    Formula,      // A1 formula text using the names Mag and ImageRes; `number` is its value
    FormulaR1C1,  // formula text with R1C1 references; `number` is its value
    NumberFormat, // `text`, always "0.0000%"
    Name,         // `text` becomes a workbook name of the cell
};

// One cell write of the report, in the order the report makes them. Rows and columns
// count from 1. Every formula carries the value it computes, so that a workbook can show
// numbers before anything recalculates it.
struct CellWrite {
    int row = 0;
    int column = 0;
    CellProperty property = CellProperty::Value;
    std::string text;
    std::optional<double> number;
    bool operator==(const CellWrite&) const = default;
};

// Where the report's cell writes go: a workbook file, or memory in tests.
class CellSink {
public:
    virtual ~CellSink() = default;
    virtual void write(const CellWrite& cell) = 0;
};

} // namespace kg
