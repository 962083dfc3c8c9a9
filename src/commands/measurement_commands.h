#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/measurements_host.h"
#include "commands/services.h"

namespace kg {

// Shows the finished chromosomes of the open project, or none when no project is open.
void refreshMeasurements(const Document& doc, MeasurementsHost& host);

// Measurements: the table of the finished chromosomes in its window.
void measurementsCommand(Document& doc, Services& services);

// Export CSV...: the table as a CSV file, through the safe save.
void exportMeasurements(Document& doc, Services& services);

void registerMeasurementCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
