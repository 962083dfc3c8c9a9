#include "kgtool/project_loading.h"
#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "model/micrometre_scale.h"
#include "model/number_text.h"
#include "model/ranking.h"
#include "reports/report_writer.h"
#include "reports/xlsx_sink.h"
#include "storage/file_bytes.h"
#include "storage/json_writer.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

namespace kg::tool {

namespace {

struct ReportOptions {
    std::string project;
    std::string points;
    std::optional<std::string> format;
    std::optional<std::string> masks;
    std::string output;
    bool cells = false;
};

// What is wrong with the options, or nothing when they make a report.
std::optional<std::string> parse(const std::vector<std::string>& arguments, ReportOptions& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--points" && hasValue)
            options.points = arguments[++i];
        else if (argument == "--format" && hasValue)
            options.format = arguments[++i];
        else if (argument == "--select" && hasValue)
            options.masks = arguments[++i];
        else if (argument == "-o" && hasValue)
            options.output = arguments[++i];
        else if (argument == "--cells")
            options.cells = true;
        else if (options.project.empty() && !argument.starts_with("-"))
            options.project = argument;
        else
            return "report: unexpected argument '" + argument + "'";
    }
    if (options.project.empty())
        return "report: no project file given";
    if (options.format.has_value() == options.masks.has_value())
        return "report: give either --format NAME or --select GENERAL,HETEU,T1,...,T9";
    if (options.output.empty() == !options.cells)
        return "report: give either -o OUT.xlsx or --cells";
    return std::nullopt;
}

// "GENERAL,HETEU,T1,...,T9" in decimal; nothing when one is not a mask.
std::optional<ReportSelection> selectionOf(const std::string& text, std::string& refused)
{
    ReportSelection selection;
    std::istringstream items(text);
    std::string item;
    for (int index = 0; std::getline(items, item, ','); ++index) {
        int value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        const int largest = index < 2 ? 0xFF : 0xFFFF;
        if (error != std::errc() || end != item.data() + item.size() || value < 0 || value > largest ||
            index > limits::maxPointTypes + 1) {
            refused = item;
            return std::nullopt;
        }
        if (index == 0)
            selection.GeneralSelection = static_cast<std::uint8_t>(value);
        else if (index == 1)
            selection.HetEuSelection = static_cast<std::uint8_t>(value);
        else
            selection.TypeSelection[static_cast<std::size_t>(index - 1)] = static_cast<std::int16_t>(value);
    }
    return selection;
}

std::string jsonText(std::string_view text)
{
    JsonWriter json;
    json.string(text);
    std::string quoted = json.take();
    // The writer ends a document with a line feed; a JSON line holds several texts.
    while (!quoted.empty() && quoted.back() == '\n')
        quoted.pop_back();
    return quoted;
}

const char* propertyName(CellProperty property)
{
    switch (property) {
    case CellProperty::Value:
        return "Value";
    case CellProperty::Formula:
        return "Formula";
    case CellProperty::FormulaR1C1:
        return "FormulaR1C1";
    case CellProperty::NumberFormat:
        return "NumberFormat";
    case CellProperty::Name:
        break;
    }
    return "Name";
}

// One JSON object a line per cell write, as the report makes them.
class JsonLinesSink : public CellSink {
public:
    void write(const CellWrite& cell) override
    {
        std::cout << "{\"row\": " << cell.row << ", \"col\": " << cell.column << ", \"prop\": \""
                  << propertyName(cell.property) << "\"";
        const bool formula =
            cell.property == CellProperty::Formula || cell.property == CellProperty::FormulaR1C1;
        if (cell.number && !formula) {
            std::cout << ", \"value\": " << roundTripText(*cell.number);
        } else {
            std::cout << ", \"value\": " << jsonText(cell.text);
            if (cell.number)
                std::cout << ", \"number\": " << roundTripText(*cell.number);
            if (cell.error)
                std::cout << ", \"error\": " << jsonText(formulaErrorText(*cell.error));
        }
        std::cout << "}\n";
    }
};

int report(const std::vector<std::string>& arguments)
{
    ReportOptions options;
    if (const std::optional<std::string> problem = parse(arguments, options)) {
        std::cerr << "kgtool: " << *problem << '\n';
        return usageError;
    }
    LoadedProject loaded;
    try {
        loaded = loadProject(options.project, options.points);
    } catch (const FileNotFoundError& error) {
        std::cerr << "kgtool: report: the points list or project is missing: " << error.what() << '\n';
        return refused;
    } catch (const FormatError& error) {
        return refuseFile(problemsOpeningFileMessage(), error);
    }
    MeasuringSet& set = loaded.set;
    if (const std::string missing = missingMicrometreScale(set); !missing.empty())
        std::cerr << "kgtool: report: " << missing << " The lengths cannot be converted to micrometres.\n";
    const std::vector<ReportFormat>& formats = loaded.formats;
    const std::string& pointsPath = loaded.pointsPath;
    if (options.format && pointsPath.empty()) {
        std::cerr << "kgtool: report: the points list (none) is missing\n";
        return refused;
    }

    ReportSelection selection;
    if (options.format) {
        const auto found =
            std::find_if(formats.begin(), formats.end(),
                         [&options](const ReportFormat& format) { return format.Name == *options.format; });
        if (found == formats.end()) {
            std::cerr << "kgtool: report: no report format named '" << *options.format << "' in "
                      << pointsPath << '\n';
            return refused;
        }
        selection.GeneralSelection = found->GeneralSelection;
        selection.HetEuSelection = found->HetEuSelection;
        selection.TypeSelection = found->TypeSelection;
    } else {
        std::string refusedMask;
        const std::optional<ReportSelection> parsed = selectionOf(*options.masks, refusedMask);
        if (!parsed) {
            std::cerr << "kgtool: report: '" << refusedMask << "' is not a mask\n";
            return refused;
        }
        selection = *parsed;
    }
    for (int type = 1; type <= limits::maxPointTypes; ++type) {
        std::int16_t& mask = selection.TypeSelection[static_cast<std::size_t>(type)];
        const bool segment = type <= set.PointTypeCount && set.pointType(type).IsSegment;
        mask = static_cast<std::int16_t>(segment ? (mask | ReportSelection::segmentTypeBit)
                                                 : (mask & ~ReportSelection::segmentTypeBit));
    }
    rankChromosomes(set);

    ReportOutcome outcome;
    if (options.cells) {
        JsonLinesSink sink;
        outcome = writeReport(set, selection, sink);
    } else {
        XlsxSink workbook;
        outcome = writeReport(set, selection, workbook);
        workbook.save(options.output);
    }
    if (!outcome.complete) {
        printMessage(dataErrorMessage(outcome.errorChromosome));
        return refused;
    }
    return succeeded;
}

const SubcommandRegistration registration{{"report", "FILE.kgx ...",
                                           "Write the spreadsheet report of the project: -o OUT.xlsx, or\n"
                                           "--cells for its cell writes as JSON lines. The elements\n"
                                           "come from --format NAME (a report format of the points\n"
                                           "list) or --select GENERAL,HETEU,T1,...,T9 (the masks in\n"
                                           "decimal). --points FILE.pnt names the points list when it\n"
                                           "is not the one the project names.",
                                           0, report, true}};

} // namespace

} // namespace kg::tool
