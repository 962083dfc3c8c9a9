#include "kgtool/karyotype_idiogram.h"

#include "kgtool/arguments.h"
#include "kgtool/font_application.h"
#include "kgtool/project_grouping.h"
#include "kgtool/project_loading.h"
#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "figures/figure_output.h"
#include "figures/karyotype_idiogram_data.h"
#include "figures/karyotype_idiogram_layout.h"
#include "figures/karyotype_idiogram_painting.h"
#include "model/karyotype.h"
#include "platform/app_error.h"
#include "storage/project_file.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <list>
#include <optional>

namespace kg::tool {

namespace {

struct KaryotypeRow {
    std::vector<std::string> projects;
    std::string label;
};

struct Options {
    std::vector<KaryotypeRow> rows;
    int ploidy = 2;
    GroupingChoice grouping;
    bool relative = false;
    double dpi = 300;
    std::string title;
    std::string output;
};

std::optional<std::string> parse(const std::vector<std::string>& arguments, Options& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--karyotype") {
            options.rows.emplace_back();
        } else if (argument == "--label" && hasValue && !options.rows.empty()) {
            options.rows.back().label = arguments[++i];
        } else if ((argument == "--ploidy" || argument == "--dpi") && hasValue) {
            const std::optional<int> value = wholeNumberArgument(arguments[++i], 1);
            if (!value)
                return "idiogram: " + argument + " '" + arguments[i] + "' is not a whole number of 1 or more";
            if (argument == "--ploidy")
                options.ploidy = *value;
            else
                options.dpi = *value;
        } else if (argument == "--groups" && hasValue) {
            options.grouping.groups = arguments[++i];
        } else if (argument == "--no-groups") {
            options.grouping.noGroups = true;
        } else if (argument == "--relative") {
            options.relative = true;
        } else if (argument == "--title" && hasValue) {
            options.title = arguments[++i];
        } else if (argument == "-o" && hasValue) {
            options.output = arguments[++i];
        } else if (!argument.starts_with("-") && !options.rows.empty()) {
            options.rows.back().projects.push_back(argument);
        } else {
            return "idiogram: unexpected argument '" + argument + "'";
        }
    }
    for (const KaryotypeRow& row : options.rows)
        if (row.projects.empty())
            return "idiogram: give one or more FILE.kgx after each --karyotype";
    if (!options.grouping.groups.empty() &&
        (options.rows.size() != 1 || options.rows.front().projects.size() != 1 || options.grouping.noGroups))
        return "idiogram: --groups takes the pairing of one FILE.kgx, without --no-groups";
    if (options.output.empty() || !figureFormatOf(options.output))
        return "idiogram: give -o OUT.svg, OUT.pdf, OUT.png, OUT.tif or OUT.bmp";
    return std::nullopt;
}

// The project's set with its points list's types, for the marks' names and kinds; a list that
// cannot be found leaves the types unnamed, which only the legend shows.
MeasuringSet cellSet(const std::string& path)
{
    try {
        return loadProject(path, "").set;
    } catch (const FileNotFoundError& error) {
        std::cerr << "kgtool: " << path << ": " << error.what()
                  << "; its marks are drawn without their names\n";
        return readProjectSet(path);
    }
}

std::string defaultLabel(const MeasuringSet& set, const std::string& path)
{
    return set.SetID.empty() ? std::filesystem::path(path).stem().string() : set.SetID;
}

} // namespace

int karyotypeIdiogram(const std::vector<std::string>& arguments)
{
    Options options;
    if (const std::optional<std::string> problem = parse(arguments, options)) {
        std::cerr << "kgtool: " << *problem << '\n';
        return usageError;
    }
    const std::unique_ptr<QGuiApplication> application = fontApplication();
    // Lists, so that the cells' pointers into them stay valid.
    std::list<MeasuringSet> sets;
    std::list<CellKaryotype> analyses;
    std::vector<IdiogramKaryotype> rows;
    for (const KaryotypeRow& row : options.rows) {
        std::vector<IdiogramCell> cells;
        for (const std::string& project : row.projects) {
            try {
                sets.push_back(cellSet(project));
            } catch (const FormatError& error) {
                return refuseFile(problemsOpeningFileMessage(), error);
            }
            const std::optional<CellGrouping> grouping =
                projectGrouping(options.grouping, "idiogram", project, sets.back());
            if (!grouping)
                return refused;
            try {
                analyses.push_back(analyseCell(sets.back(), project, options.ploidy, *grouping));
            } catch (const KaryotypeError& error) {
                std::cerr << "kgtool: " << project << ": " << error.what() << '\n';
                return refused;
            }
            cells.push_back({&sets.back(), &analyses.back()});
        }
        const std::string label =
            row.label.empty() ? defaultLabel(sets.back(), row.projects.front()) : row.label;
        try {
            rows.push_back(idiogramKaryotype(cells, {}, options.relative, label));
        } catch (const KaryotypeError& error) {
            std::cerr << "kgtool: " << error.what() << '\n';
            return refused;
        }
    }
    const KaryotypeIdiogramLayout layout = layoutKaryotypeIdiogram(rows, options.title);
    writeKaryotypeIdiogram(options.output, *figureFormatOf(options.output), layout, options.dpi,
                           options.title.empty() ? "Karyotype idiogram" : options.title);
    return succeeded;
}

} // namespace kg::tool
