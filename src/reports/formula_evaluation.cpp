#include "reports/formula_evaluation.h"

namespace kg {

FormulaValue operandOf(const CellContent& cell)
{
    if (const auto* number = std::get_if<double>(&cell))
        return *number;
    if (const auto* error = std::get_if<FormulaError>(&cell))
        return *error;
    if (std::holds_alternative<std::string>(cell))
        return FormulaError::NotANumber;
    return 0.0;
}

FormulaValue quotient(const FormulaValue& dividend, const FormulaValue& divisor)
{
    if (const auto* error = std::get_if<FormulaError>(&dividend))
        return *error;
    if (const auto* error = std::get_if<FormulaError>(&divisor))
        return *error;
    const double by = std::get<double>(divisor);
    if (by == 0)
        return FormulaError::DivisionByZero;
    return std::get<double>(dividend) / by;
}

FormulaValue sumOf(std::span<const CellContent> range)
{
    double sum = 0;
    for (const CellContent& cell : range) {
        if (const auto* error = std::get_if<FormulaError>(&cell))
            return *error;
        if (const auto* number = std::get_if<double>(&cell))
            sum += *number;
    }
    return sum;
}

CellContent contentOf(const FormulaValue& value)
{
    if (const auto* error = std::get_if<FormulaError>(&value))
        return *error;
    return std::get<double>(value);
}

} // namespace kg
