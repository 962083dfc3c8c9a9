#pragma once

#include <string>
#include <vector>

namespace kg {

// A worksheet's XML with each of `cells` (A1 references, in sheet order), a formula
// written with its error's text as a string result (t="str"), made a formula whose
// stored value is that error (t="e"), as spreadsheets store them: libxlsxwriter has no
// call that writes one. Throws AppError when a cell is not such a formula.
std::string withErrorValues(std::string sheetXml, const std::vector<std::string>& cells);

} // namespace kg
