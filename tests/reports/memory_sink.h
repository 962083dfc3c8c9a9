#pragma once

#include "reports/cell_sink.h"

#include <ostream>
#include <vector>

namespace kg {

inline void PrintTo(const CellWrite& cell, std::ostream* os)
{
    static const char* const properties[] = {"Value", "Formula", "FormulaR1C1", "NumberFormat", "Name"};
    *os << "(" << cell.row << ", " << cell.column << ") " << properties[static_cast<int>(cell.property)]
        << " \"" << cell.text << "\"";
    if (cell.number)
        *os << " = " << *cell.number;
    if (cell.error)
        *os << " = " << formulaErrorText(*cell.error);
}

namespace test {

// Keeps every cell write in order.
class MemorySink : public CellSink {
public:
    void write(const CellWrite& cell) override { writes.push_back(cell); }

    // The last write of one property of a cell; nullptr when there was none.
    const CellWrite* last(int row, int column, CellProperty property) const
    {
        for (auto it = writes.rbegin(); it != writes.rend(); ++it)
            if (it->row == row && it->column == column && it->property == property)
                return &*it;
        return nullptr;
    }

    std::vector<CellWrite> writes;
};

} // namespace test
} // namespace kg
