#pragma once

#include "model/karyotype.h"

#include <string>
#include <vector>

namespace kg {

// The groups of every cell as CSV: a header row, then one row per group with the columns
// file, group, ranks, chromosomes, L, S, C, r, CI, RL, class. Numbers have "." as the
// decimal point whatever the locale, an absent value is an empty field, and lines end in
// CRLF. Callers save it with saveFile.
std::string karyotypeCsv(const std::vector<CellKaryotype>& cells);

// Saves the analysis as a workbook through the safe save: the sheet "Groups" (the groups
// of every cell), "Indices" (each index with its formula and citation, a column per cell,
// the karyotype formula and the Stebbins class, and with two or more cells their mean and
// SD) and, with two or more cells, "Cells" (each group's mean and SD across the cells).
// A failure leaves any old file as it was, and no temporary file. Throws FileAccessError when a file cannot
// be written, AppError when the workbook cannot be made, KaryotypeError when the cells' group counts differ.
void saveKaryotypeWorkbook(const std::string& path, const std::vector<CellKaryotype>& cells);

} // namespace kg
