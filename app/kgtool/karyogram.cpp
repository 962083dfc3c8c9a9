#include "kgtool/arguments.h"
#include "kgtool/font_application.h"
#include "kgtool/project_grouping.h"
#include "kgtool/project_loading.h"
#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "figures/karyogram.h"
#include "figures/karyogram_file.h"
#include "figures/karyogram_layout.h"
#include "model/karyotype.h"
#include "view/image_loading.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace kg::tool {

namespace {

struct KaryogramOptions {
    std::string project;
    int ploidy = 2;
    GroupingChoice grouping;
    KaryogramSettings settings;
    std::optional<int> rowWidth;
    std::string output;
};

std::optional<std::string> parse(const std::vector<std::string>& arguments, KaryogramOptions& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        // A whole number of at least `least` for the option just read.
        const auto number = [&](int least, const char* what) -> std::optional<int> {
            const std::optional<int> value = wholeNumberArgument(arguments[++i], least);
            if (!value)
                std::cerr << "kgtool: karyogram: " << what << " '" << arguments[i]
                          << "' is not a whole number of " << least << " or more\n";
            return value;
        };
        if (argument == "--ploidy" && hasValue) {
            const std::optional<int> ploidy = number(1, "the ploidy");
            if (!ploidy)
                return "";
            options.ploidy = *ploidy;
        } else if (argument == "--strip-width" && hasValue) {
            if (!(options.settings.stripWidth = number(3, "the strip width")))
                return "";
        } else if (argument == "--row-width" && hasValue) {
            if (!(options.rowWidth = number(1, "the row width")))
                return "";
        } else if (argument == "--mask") {
            options.settings.maskBackground = true;
        } else if (argument == "--mask-threshold" && hasValue) {
            options.settings.maskBackground = true;
            options.settings.maskThreshold = number(0, "the mask threshold");
            if (!options.settings.maskThreshold || *options.settings.maskThreshold > 255)
                return "karyogram: the mask threshold is a grey level from 0 to 255";
        } else if (argument == "--groups" && hasValue) {
            options.grouping.groups = arguments[++i];
        } else if (argument == "--no-groups") {
            options.grouping.noGroups = true;
        } else if (argument == "-o" && hasValue) {
            options.output = arguments[++i];
        } else if (options.project.empty() && !argument.starts_with("-")) {
            options.project = argument;
        } else {
            return "karyogram: unexpected argument '" + argument + "'";
        }
    }
    if (options.project.empty())
        return "karyogram: give FILE.kgx";
    if (options.output.empty())
        return "karyogram: give -o OUT.png, OUT.tif, OUT.svg or OUT.pdf";
    if (!karyogramFormatOf(options.output))
        return "karyogram: the output '" + options.output + "' ends in none of .png, .tif, .tiff, .svg, .pdf";
    return std::nullopt;
}

int karyogram(const std::vector<std::string>& arguments)
{
    KaryogramOptions options;
    if (const std::optional<std::string> problem = parse(arguments, options)) {
        if (!problem->empty())
            std::cerr << "kgtool: " << *problem << '\n';
        return usageError;
    }
    MeasuringSet set;
    if (!readProjectOrRefuse(options.project, set))
        return refused;
    const std::optional<CellGrouping> grouping =
        projectGrouping(options.grouping, "karyogram", options.project, set);
    if (!grouping)
        return refused;
    CellKaryotype cell;
    try {
        cell = analyseCell(set, options.project, options.ploidy, *grouping);
    } catch (const KaryotypeError& error) {
        std::cerr << "kgtool: karyogram: " << options.project << ": " << error.what() << '\n';
        return refused;
    }
    LoadedImage image;
    try {
        image = readImage(fileOfProject(set.ImagePath, options.project));
    } catch (const ImageRefused& refusal) {
        printMessage(refusedImageMessage(refusal));
        return refused;
    }
    const std::unique_ptr<QGuiApplication> application = fontApplication();
    // The display the image opens with in the window.
    const DisplayLookup display(image.pixels, initialRange(image.pixels, levelsOf(image.pixels)));
    const Karyogram karyogram = makeKaryogram(image.pixels, display, set, cell, options.settings);
    const KaryogramLayout layout =
        layoutKaryogram(karyogram, options.rowWidth ? *options.rowWidth : defaultRowWidth(karyogram));
    writeKaryogram(options.output, *karyogramFormatOf(options.output), layout, set.ImageResolution,
                   "Karyogram of " + (set.SetID.empty() ? options.project : set.SetID));
    if (!cell.remainderNote.empty())
        std::cerr << "kgtool: karyogram: " << options.project << ": " << cell.remainderNote << '\n';
    return succeeded;
}

const SubcommandRegistration registration{{"karyogram", "FILE.kgx -o OUT",
                                           "Draw the cell's karyogram: each chromosome cut out\n"
                                           "of the image along its trace, straightened, short\n"
                                           "arm up, in groups of --ploidy N (2): the pairing\n"
                                           "of NAME.kgx.groups when it fits (--groups FILE\n"
                                           "must fit; --no-groups: consecutive ranks),\n"
                                           "numbered, with the formula and a scale bar; as\n"
                                           "OUT.png or OUT.tif at the image's pixels and\n"
                                           "resolution, or OUT.svg or OUT.pdf. --strip-width PX\n"
                                           "(measured), --row-width PX, --mask or\n"
                                           "--mask-threshold LEVEL (0-255) whitens the\n"
                                           "background.",
                                           0, karyogram, true}};

} // namespace

} // namespace kg::tool
