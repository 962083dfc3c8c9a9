#pragma once

#include "reports/cell_sink.h"

#include <string>
#include <vector>

namespace kg {

// Collects the report's cell writes and saves them as a workbook of one sheet. Within a
// cell the last value or formula wins; a number format applies whether it came before or
// after the value. Formulas keep the values they were written with, and those that show an
// error store the error itself (#DIV/0!, t="e"); R1C1 references become A1 ones, names
// become workbook names of their cells, and texts stay texts even when they start with "=".
class XlsxSink : public CellSink {
public:
    // Throws AppError for a cell outside the sheet, a number that is not finite, or a
    // formula without its value or error, so that a fault shows where it happens and not
    // only when saving.
    void write(const CellWrite& cell) override;

    // Writes the workbook to `path` through the safe save: a failure leaves any old file
    // there as it was, and no temporary file. Throws FileAccessError when a file cannot be
    // written, AppError when the workbook cannot be made from the writes.
    void save(const std::string& path) const;

private:
    std::vector<CellWrite> m_writes;
};

} // namespace kg
