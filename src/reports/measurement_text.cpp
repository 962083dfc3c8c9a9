#include "reports/measurement_text.h"

#include "model/number_text.h"

namespace kg {

namespace {

bool isLength(MeasurementColumn column)
{
    return column == MeasurementColumn::Length || column == MeasurementColumn::ShortArm ||
           column == MeasurementColumn::LongArm;
}

// No title, unit or value holds a separator or a quote, so no field needs quoting.
std::string delimited(const MeasurementTable& table, const std::vector<std::size_t>& rows, char separator,
                      const char* lineEnd)
{
    std::string text;
    const auto line = [&](auto field) {
        bool first = true;
        for (const MeasurementColumn column : measurementColumns()) {
            if (!first)
                text += separator;
            first = false;
            text += field(column);
        }
        text += lineEnd;
    };
    line([&](MeasurementColumn column) { return measurementColumnTitle(column, table.unit); });
    for (const std::size_t index : rows)
        line(
            [&](MeasurementColumn column) { return measurementText(table.rows[index], column, table.unit); });
    return text;
}

} // namespace

const std::array<MeasurementColumn, measurementColumnCount>& measurementColumns()
{
    static const std::array<MeasurementColumn, measurementColumnCount> columns{
        MeasurementColumn::Number,   MeasurementColumn::Rank,    MeasurementColumn::Length,
        MeasurementColumn::ShortArm, MeasurementColumn::LongArm, MeasurementColumn::R,
        MeasurementColumn::CI,       MeasurementColumn::Class,   MeasurementColumn::Heterochromatin};
    return columns;
}

std::string unitText(LengthUnit unit)
{
    return unit == LengthUnit::Micrometres ? "\xC2\xB5m" : "px";
}

std::string measurementColumnTitle(MeasurementColumn column, LengthUnit unit)
{
    const std::string inUnit = " (" + unitText(unit) + ")";
    switch (column) {
    case MeasurementColumn::Number:
        return "Chromosome";
    case MeasurementColumn::Rank:
        return "Rank";
    case MeasurementColumn::Length:
        return "Length" + inUnit;
    case MeasurementColumn::ShortArm:
        return "Short arm" + inUnit;
    case MeasurementColumn::LongArm:
        return "Long arm" + inUnit;
    case MeasurementColumn::R:
        return "r";
    case MeasurementColumn::CI:
        return "CI";
    case MeasurementColumn::Class:
        return "Class";
    case MeasurementColumn::Heterochromatin:
        return "Heterochromatin (%)";
    }
    return {};
}

std::optional<double> measurementValue(const MeasurementRow& row, MeasurementColumn column)
{
    switch (column) {
    case MeasurementColumn::Number:
        return row.number;
    case MeasurementColumn::Rank:
        return row.rank;
    case MeasurementColumn::Length:
        return row.length;
    case MeasurementColumn::ShortArm:
        return row.shortArm;
    case MeasurementColumn::LongArm:
        return row.longArm;
    case MeasurementColumn::R:
        return row.r;
    case MeasurementColumn::CI:
        return row.CI;
    case MeasurementColumn::Class:
        if (row.centromereClass)
            return static_cast<double>(*row.centromereClass);
        return std::nullopt;
    case MeasurementColumn::Heterochromatin:
        return row.heterochromatinPercent;
    }
    return std::nullopt;
}

std::string measurementText(const MeasurementRow& row, MeasurementColumn column, LengthUnit unit)
{
    switch (column) {
    case MeasurementColumn::Number:
        return std::to_string(row.number);
    case MeasurementColumn::Rank:
        return std::to_string(row.rank);
    case MeasurementColumn::Class:
        return row.centromereClass ? std::string(classText(*row.centromereClass)) : std::string();
    default:
        break;
    }
    const std::optional<double> value = measurementValue(row, column);
    if (!value)
        return {};
    // Pixel lengths are the set's own floats; converted or derived values are doubles.
    if (isLength(column) && unit == LengthUnit::Pixels)
        return roundTripText(static_cast<float>(*value));
    return roundTripText(*value);
}

std::string measurementsTabText(const MeasurementTable& table, const std::vector<std::size_t>& rows)
{
    return delimited(table, rows, '\t', "\n");
}

std::string measurementsCsv(const MeasurementTable& table)
{
    std::vector<std::size_t> rows(table.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = i;
    return delimited(table, rows, ',', "\r\n");
}

} // namespace kg
