#pragma once

#include "model/measurement_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kg {

// The columns of the measurements table, in the order the window, the copies and kgtool
// give them.
enum class MeasurementColumn { Number, Rank, Length, ShortArm, LongArm, R, CI, Class, Heterochromatin };
constexpr std::size_t measurementColumnCount = 9;
const std::array<MeasurementColumn, measurementColumnCount>& measurementColumns();

// "µm" or "px".
std::string unitText(LengthUnit unit);

// The column's heading, with the unit for the lengths: "Length (µm)".
std::string measurementColumnTitle(MeasurementColumn column, LengthUnit unit);

// The column's value as a number to sort by (a class by its place in M, m, sm, st, t, T);
// nothing where the row has none.
std::optional<double> measurementValue(const MeasurementRow& row, MeasurementColumn column);

// The column's value in full, with "." as the decimal point whatever the locale: pixel
// lengths as the shortest text of their float, everything else of their double; empty
// where the row has none.
std::string measurementText(const MeasurementRow& row, MeasurementColumn column, LengthUnit unit);

// The heading line and the rows at `rows` (indices into table.rows, in that order) as
// tab-separated lines, each ending in "\n", for a spreadsheet to paste as cells.
std::string measurementsTabText(const MeasurementTable& table, const std::vector<std::size_t>& rows);

// The heading line and every row as CSV, lines ending in CRLF, UTF-8. Callers save it with saveFile.
std::string measurementsCsv(const MeasurementTable& table);

} // namespace kg
