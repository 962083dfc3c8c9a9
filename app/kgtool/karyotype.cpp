#include "kgtool/arguments.h"
#include "kgtool/project_grouping.h"
#include "kgtool/project_loading.h"
#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "model/karyotype.h"
#include "reports/karyotype_export.h"
#include "storage/json_writer.h"
#include "storage/save_file.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace kg::tool {

namespace {

struct KaryotypeOptions {
    std::vector<std::string> projects;
    int ploidy = 2;
    bool json = false;
    std::string output;
    GroupingChoice grouping;
};

bool endsWith(const std::string& text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    for (std::size_t i = 0; i < ending.size(); ++i) {
        const char c = text[text.size() - ending.size() + i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ending[i])
            return false;
    }
    return true;
}

std::optional<std::string> parse(const std::vector<std::string>& arguments, KaryotypeOptions& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--ploidy" && hasValue) {
            const std::optional<int> ploidy = wholeNumberArgument(arguments[++i], 1);
            if (!ploidy)
                return "karyotype: the ploidy '" + arguments[i] + "' is not a whole number of 1 or more";
            options.ploidy = *ploidy;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "--groups" && hasValue) {
            options.grouping.groups = arguments[++i];
        } else if (argument == "--no-groups") {
            options.grouping.noGroups = true;
        } else if (argument == "-o" && hasValue) {
            options.output = arguments[++i];
        } else if (!argument.starts_with("-")) {
            options.projects.push_back(argument);
        } else {
            return "karyotype: unexpected argument '" + argument + "'";
        }
    }
    if (options.projects.empty())
        return "karyotype: give one or more FILE.kgx";
    if (!options.grouping.groups.empty() && (options.projects.size() != 1 || options.grouping.noGroups))
        return "karyotype: --groups takes the pairing of one FILE.kgx, without --no-groups";
    if (options.json == !options.output.empty())
        return "karyotype: give either --json or -o OUT.xlsx or -o OUT.csv";
    if (!options.json && !endsWith(options.output, ".xlsx") && !endsWith(options.output, ".csv"))
        return "karyotype: the output '" + options.output + "' ends neither in .xlsx nor in .csv";
    return std::nullopt;
}

// Computed in double precision, so printed as the text that reads back as the same double,
// the value the workbook holds.
void number(JsonWriter& json, std::optional<double> value)
{
    if (value)
        json.real(*value);
    else
        json.null();
}

void meanSd(JsonWriter& json, const MeanSd& values)
{
    json.beginArray();
    number(json, values.mean);
    number(json, values.sd);
    json.endArray();
}

void integers(JsonWriter& json, const std::vector<int>& values)
{
    json.beginArray();
    for (const int value : values)
        json.integer(value);
    json.endArray();
}

void cellJson(JsonWriter& json, const CellKaryotype& cell)
{
    json.beginObject();
    json.key("file");
    json.string(cell.file);
    json.key("excluded");
    integers(json, cell.excluded);
    json.key("paired");
    json.boolean(cell.paired);
    json.key("groups");
    json.beginArray();
    for (const HomologueGroup& group : cell.groups) {
        json.beginObject();
        json.key("ranks");
        integers(json, group.ranks);
        json.key("chromosomes");
        integers(json, group.chromosomes);
        json.key("cost");
        number(json, group.cost);
        const std::pair<const char*, std::optional<double>> values[] = {{"L", group.L},   {"S", group.S},
                                                                        {"C", group.C},   {"r", group.r},
                                                                        {"CI", group.CI}, {"RL", group.RL}};
        for (const auto& [name, value] : values) {
            json.key(name);
            number(json, value);
        }
        json.key("class");
        json.string(classText(group.centromereClass));
        json.endObject();
    }
    json.endArray();
    json.key("formula");
    json.string(cell.formula);
    json.key("indices");
    json.beginObject();
    for (const KaryotypeIndexDefinition& definition : karyotypeIndexDefinitions()) {
        json.key(definition.name);
        number(json, cell.indices[static_cast<std::size_t>(definition.index)]);
    }
    json.key("Stebbins");
    if (cell.stebbins.empty())
        json.null();
    else
        json.string(cell.stebbins);
    json.endObject();
    json.endObject();
}

std::string karyotypeJson(const std::vector<CellKaryotype>& cells, const std::optional<CellsSummary>& summary)
{
    JsonWriter json;
    json.beginObject();
    json.key("cells");
    json.beginArray();
    for (const CellKaryotype& cell : cells)
        cellJson(json, cell);
    json.endArray();
    if (summary) {
        json.key("mean");
        json.beginObject();
        json.key("groups");
        json.beginArray();
        for (const GroupAcrossCells& group : summary->groups) {
            json.beginObject();
            const std::pair<const char*, const MeanSd*> values[] = {
                {"C", &group.C}, {"RL", &group.RL}, {"r", &group.r}, {"CI", &group.CI}};
            for (const auto& [name, value] : values) {
                json.key(name);
                meanSd(json, *value);
            }
            json.endObject();
        }
        json.endArray();
        json.key("indices");
        json.beginObject();
        for (const KaryotypeIndexDefinition& definition : karyotypeIndexDefinitions()) {
            json.key(definition.name);
            meanSd(json, summary->indices[static_cast<std::size_t>(definition.index)]);
        }
        json.endObject();
        json.endObject();
    }
    json.endObject();
    return json.take();
}

int karyotype(const std::vector<std::string>& arguments)
{
    KaryotypeOptions options;
    if (const std::optional<std::string> problem = parse(arguments, options)) {
        std::cerr << "kgtool: " << *problem << '\n';
        return usageError;
    }
    std::vector<CellKaryotype> cells;
    for (const std::string& project : options.projects) {
        // Only the lengths count, so a points list that is missing here refuses nothing.
        MeasuringSet set;
        if (!readProjectOrRefuse(project, set))
            return refused;
        std::optional<CellGrouping> grouping = projectGrouping(options.grouping, "karyotype", project, set);
        if (!grouping)
            return refused;
        grouping->profiles = projectBandProfiles("karyotype", project, set);
        try {
            cells.push_back(analyseCell(set, project, options.ploidy, *grouping));
        } catch (const KaryotypeError& error) {
            std::cerr << "kgtool: karyotype: " << project << ": " << error.what() << '\n';
            return refused;
        }
        if (!cells.back().remainderNote.empty())
            std::cerr << "kgtool: karyotype: " << project << ": " << cells.back().remainderNote << '\n';
    }
    std::optional<CellsSummary> summary;
    try {
        if (cells.size() >= 2)
            summary = summariseCells(cells);
    } catch (const KaryotypeError& error) {
        std::cerr << "kgtool: karyotype: " << error.what() << '\n';
        return refused;
    }
    if (options.json)
        std::cout << karyotypeJson(cells, summary);
    else if (endsWith(options.output, ".csv"))
        saveFile(options.output, karyotypeCsv(cells));
    else
        saveKaryotypeWorkbook(options.output, cells);
    return succeeded;
}

const SubcommandRegistration registration{{"karyotype", "FILE.kgx ...",
                                           "Analyse the karyotype of one or more cells: homologue\n"
                                           "groups of --ploidy N (2) chromosomes, their classes,\n"
                                           "the formula and the asymmetry indices, with the mean\n"
                                           "and SD of several cells: --json, or -o OUT.xlsx or\n"
                                           "-o OUT.csv. Each project's NAME.kgx.groups is its\n"
                                           "pairing when it fits (--no-groups: never); --groups\n"
                                           "FILE names the pairing of one project.",
                                           0, karyotype, true}};

} // namespace

} // namespace kg::tool
