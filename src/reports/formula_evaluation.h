#pragma once

#include "reports/cell_sink.h"

#include <span>
#include <string>
#include <variant>

namespace kg {

// The spreadsheet's rules for the operations of the report's formulas, so that the value a
// formula carries is the one the spreadsheet computes, errors included.

// What a formula computes: a number, or the error the spreadsheet shows in its place.
using FormulaValue = std::variant<double, FormulaError>;

// What a cell holds for the formulas that read it: nothing, a number, a text or the error
// its own formula shows.
using CellContent = std::variant<std::monostate, double, std::string, FormulaError>;

// A cell read by arithmetic: an empty cell counts as 0, a text gives #VALUE!, an error stays.
FormulaValue operandOf(const CellContent& cell);

// dividend / divisor: the dividend's error, else the divisor's, else #DIV/0! for a divisor
// of 0 (0 / 0 included).
FormulaValue quotient(const FormulaValue& dividend, const FormulaValue& divisor);

// SUM over a range in its order: texts and empty cells are left out, the first error is the
// result.
FormulaValue sumOf(std::span<const CellContent> range);

// What a cell holding a formula of this value holds for the formulas that read it.
CellContent contentOf(const FormulaValue& value);

} // namespace kg
