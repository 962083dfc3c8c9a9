#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// Data...: the preconditions and prompts, the ranking when needed, the data dialog and,
// on OK, the spreadsheet report saved as a workbook and opened.
void showData(Document& doc, Services& services);

// Writes the report of the selection to the workbook the user names, then opens it.
void writeDataReport(Document& doc, Services& services);

void registerReportCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
