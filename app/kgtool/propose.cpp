#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "analysis/proposal.h"
#include "commands/file_messages.h"
#include "kgtool/proposed_project.h"
#include "model/number_text.h"
#include "storage/json_writer.h"
#include "storage/project_file.h"
#include "storage/save_file.h"
#include "view/image_loading.h"

#include <iostream>
#include <optional>

namespace kg::tool {

namespace {

struct ProposeOptions {
    std::string image;
    ProposalRequest request;
    Polarity polarity = Polarity::Automatic;
    bool json = false;
    std::string project; // a new project with the proposals accepted, when given
    std::optional<float> magnification;
    double minConfidence = 0.5;
};

// "X,Y" in image pixels.
std::optional<PointF> seedPoint(const std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const std::optional<double> x = wholeNumber(text.substr(0, comma));
    const std::optional<double> y = wholeNumber(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return PointF{*x, *y};
}

std::optional<std::string> parse(const std::vector<std::string>& arguments, ProposeOptions& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--at" && i + 1 < arguments.size()) {
            const std::optional<PointF> seed = seedPoint(arguments[++i]);
            if (!seed)
                return "propose: --at takes X,Y in image pixels, not '" + arguments[i] + "'";
            options.request.seeds.push_back(*seed);
        } else if (argument == "--bright-field" || argument == "--fluorescence") {
            if (options.polarity != Polarity::Automatic)
                return std::string("propose: give --bright-field or --fluorescence, not both");
            options.polarity = argument == "--bright-field" ? Polarity::BrightField : Polarity::Fluorescence;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "--project" && i + 1 < arguments.size()) {
            options.project = arguments[++i];
        } else if (argument == "--mag" && i + 1 < arguments.size()) {
            const std::optional<double> mag = wholeNumber(arguments[++i]);
            if (!mag || !(*mag > 0))
                return "propose: --mag takes a magnification above 0, not '" + arguments[i] + "'";
            options.magnification = static_cast<float>(*mag);
        } else if (argument == "--min-confidence" && i + 1 < arguments.size()) {
            const std::optional<double> confidence = wholeNumber(arguments[++i]);
            if (!confidence || *confidence < 0 || *confidence > 1)
                return "propose: --min-confidence takes a number from 0 to 1, not '" + arguments[i] + "'";
            options.minConfidence = *confidence;
        } else if (options.image.empty() && !argument.starts_with("-")) {
            options.image = argument;
        } else {
            return "propose: unexpected argument '" + argument + "'";
        }
    }
    if (options.image.empty())
        return std::string("propose: give the IMAGE");
    if (!options.json && options.project.empty())
        return std::string("propose: give --json, --project OUT.kgx or both");
    if (options.project.empty() && (options.magnification || options.minConfidence != 0.5))
        return std::string("propose: --mag and --min-confidence go with --project");
    return std::nullopt;
}

void point(JsonWriter& json, PointF at)
{
    json.beginArray();
    json.real(at.x);
    json.real(at.y);
    json.endArray();
}

void write(JsonWriter& json, const Proposal& proposal)
{
    json.beginObject();
    json.key("axis");
    json.beginArray();
    for (const PointF at : proposal.axis)
        point(json, at);
    json.endArray();
    json.key("length");
    json.real(proposal.length);
    json.key("centromere");
    if (proposal.centromere)
        point(json, *proposal.centromere);
    else
        json.null();
    json.key("centromere_at");
    json.real(proposal.centromereAt);
    json.key("width");
    json.real(proposal.width);
    json.key("confidence");
    json.real(proposal.confidence);
    json.endObject();
}

int propose(const std::vector<std::string>& arguments)
{
    ProposeOptions options;
    if (const std::optional<std::string> problem = parse(arguments, options)) {
        std::cerr << "kgtool: " << *problem << '\n';
        return usageError;
    }
    LoadedImage image;
    try {
        image = readImage(options.image);
    } catch (const ImageRefused& refusal) {
        printMessage(refusedImageMessage(refusal));
        return refused;
    }
    const ProposalResult result = proposeChromosomes(image.pixels, options.request, options.polarity);
    if (!options.project.empty()) {
        const MeasuringSet set = proposedProject(options.image, oneResolutionOf(image), options.magnification,
                                                 result.proposals, options.minConfidence);
        saveFile(options.project, encodeProject(set, nullptr));
    }
    if (!options.json)
        return succeeded;
    JsonWriter json;
    json.beginObject();
    json.key("chromosomes");
    json.beginArray();
    for (const Proposal& proposal : result.proposals)
        write(json, proposal);
    json.endArray();
    json.endObject();
    std::cout << json.take();
    return succeeded;
}

const SubcommandRegistration registration{{"propose", "IMAGE ...",
                                           "Propose the chromosomes of IMAGE (read as New Project\n"
                                           "reads it): each one's axis from tip to tip in image\n"
                                           "pixels, length, centromere (null when none is clear),\n"
                                           "its arc position, mean width and confidence 0 to 1.\n"
                                           "--json prints them; --at X,Y (repeatable) keeps those\n"
                                           "at the points; --bright-field or --fluorescence\n"
                                           "overrides what the image is taken to be. Exits 2 on\n"
                                           "an unreadable image. --project OUT.kgx writes a new\n"
                                           "project on IMAGE with every proposal of\n"
                                           "--min-confidence C (0.5) or more traced as the window\n"
                                           "accepts it; --mag M gives it its magnification.",
                                           0, propose, true}};

} // namespace

} // namespace kg::tool
