#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace kg {

// Throws AppError ("Could not make the workbook: WHAT: why") when a call of libxlsxwriter failed.
void checkWorkbook(lxw_error error, const std::string& what);

// The cells whose formulas show an error, by their A1 references in sheet order, by the
// worksheet's part of the package ("xl/worksheets/sheet1.xml").
using ErrorCells = std::map<std::string, std::vector<std::string>>;

// Saves at `path` the workbook that `fill` makes, through the safe save: libxlsxwriter
// writes it into a temporary folder that is removed whatever happens, and only the
// complete workbook reaches `path`, so that a failure leaves any old file as it was.
// `fill` adds the sheets; it writes each formula that shows an error with the error's
// text as its string result and returns those cells, which then hold the error itself.
// Throws FileAccessError when a file cannot be written ("Could not save PATH: File too
// large"), AppError when the workbook cannot be made.
void saveWorkbook(const std::string& path, const std::function<ErrorCells(lxw_workbook&)>& fill);

} // namespace kg
