#include "kgtool/project_loading.h"
#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "model/measurement_table.h"
#include "reports/measurement_text.h"
#include "storage/json_writer.h"

#include <iostream>

namespace kg::tool {

namespace {

// The JSON key of each column, in the table's order.
const char* keyOf(MeasurementColumn column)
{
    switch (column) {
    case MeasurementColumn::Number:
        return "chromosome";
    case MeasurementColumn::Rank:
        return "rank";
    case MeasurementColumn::Length:
        return "length";
    case MeasurementColumn::ShortArm:
        return "shortArm";
    case MeasurementColumn::LongArm:
        return "longArm";
    case MeasurementColumn::R:
        return "r";
    case MeasurementColumn::CI:
        return "CI";
    case MeasurementColumn::Class:
        return "class";
    case MeasurementColumn::Heterochromatin:
        return "heterochromatinPercent";
    }
    return "";
}

void value(JsonWriter& json, const MeasurementRow& row, MeasurementColumn column, LengthUnit unit)
{
    const std::optional<double> number = measurementValue(row, column);
    if (!number) {
        json.null();
        return;
    }
    switch (column) {
    case MeasurementColumn::Number:
    case MeasurementColumn::Rank:
        json.integer(static_cast<std::int64_t>(*number));
        return;
    case MeasurementColumn::Class:
        json.string(measurementText(row, column, unit));
        return;
    case MeasurementColumn::Length:
    case MeasurementColumn::ShortArm:
    case MeasurementColumn::LongArm:
        // Pixel lengths are the project's floats; micrometres are computed in double precision.
        if (unit == LengthUnit::Pixels) {
            json.real(static_cast<float>(*number));
            return;
        }
        break;
    default:
        break;
    }
    json.real(*number);
}

std::string measurementsJson(const MeasurementTable& table)
{
    JsonWriter json;
    json.beginObject();
    json.key("unit");
    json.string(unitText(table.unit));
    json.key("chromosomes");
    json.beginArray();
    for (const MeasurementRow& row : table.rows) {
        json.beginObject();
        for (const MeasurementColumn column : measurementColumns()) {
            json.key(keyOf(column));
            value(json, row, column, table.unit);
        }
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.take();
}

int measurements(const std::vector<std::string>& arguments)
{
    std::string project;
    bool csv = false;
    for (const std::string& argument : arguments) {
        if (argument == "--csv") {
            csv = true;
        } else if (!argument.starts_with("-") && project.empty()) {
            project = argument;
        } else {
            std::cerr << "kgtool: measurements: unexpected argument '" << argument << "'\n";
            return usageError;
        }
    }
    if (project.empty()) {
        std::cerr << "kgtool: measurements: give FILE.kgx\n";
        return usageError;
    }
    MeasuringSet set;
    if (!readProjectOrRefuse(project, set))
        return refused;
    const MeasurementTable table = measurementTable(set);
    std::cout << (csv ? measurementsCsv(table) : measurementsJson(table));
    return succeeded;
}

const SubcommandRegistration registration{{"measurements", "FILE.kgx [--csv]",
                                           "Print the finished chromosomes as the measurements table\n"
                                           "shows them: number, rank, length, arms, r, CI, class and\n"
                                           "heterochromatin share, in micrometres when the project is\n"
                                           "calibrated, else in pixels; as JSON, or with --csv as CSV.",
                                           0, measurements, true}};

} // namespace

} // namespace kg::tool
