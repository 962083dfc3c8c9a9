#include "kgtool/arguments.h"
#include "kgtool/project_grouping.h"
#include "kgtool/project_loading.h"
#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "model/homologue_matching.h"
#include "storage/groups_file.h"
#include "storage/json_writer.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace kg::tool {

namespace {

struct PairOptions {
    std::string project;
    int ploidy = 2;
    bool json = false;
    std::string output; // a groups file
};

std::optional<std::string> parse(const std::vector<std::string>& arguments, PairOptions& options)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--ploidy" && hasValue) {
            const std::string& text = arguments[++i];
            const std::optional<int> ploidy = wholeNumberArgument(text, 1);
            if (!ploidy)
                return "pair: the ploidy '" + text + "' is not a whole number of 1 or more";
            options.ploidy = *ploidy;
        } else if (argument == "--json") {
            options.json = true;
        } else if (argument == "-o" && hasValue) {
            options.output = arguments[++i];
        } else if (!argument.starts_with("-") && options.project.empty()) {
            options.project = argument;
        } else {
            return "pair: unexpected argument '" + argument + "'";
        }
    }
    if (options.project.empty())
        return "pair: give one FILE.kgx";
    if (!options.json && options.output.empty())
        return "pair: give --json, -o FILE.groups or both";
    return std::nullopt;
}

std::string pairingJson(const std::vector<SuggestedGroup>& groups)
{
    JsonWriter json;
    json.beginObject();
    json.key("groups");
    json.beginArray();
    for (const SuggestedGroup& group : groups) {
        json.beginObject();
        json.key("chromosomes");
        json.beginArray();
        for (const int number : group.chromosomes)
            json.integer(number);
        json.endArray();
        json.key("cost");
        if (group.cost)
            json.real(*group.cost);
        else
            json.null();
        json.endObject();
    }
    json.endArray();
    json.endObject();
    return json.take();
}

int pair(const std::vector<std::string>& arguments)
{
    PairOptions options;
    if (const std::optional<std::string> problem = parse(arguments, options)) {
        std::cerr << "kgtool: " << *problem << '\n';
        return usageError;
    }
    MeasuringSet set;
    if (!readProjectOrRefuse(options.project, set))
        return refused;
    const std::vector<SuggestedGroup> groups = suggestPairing(
        pairingCandidates(set, projectBandProfiles("pair", options.project, set)), options.ploidy);
    if (!options.output.empty()) {
        SavedPairing pairing{{}, measurementFingerprints(set)};
        for (const SuggestedGroup& group : groups)
            pairing.groups.push_back(group.chromosomes);
        saveGroupsFile(options.output, pairing);
    }
    if (options.json)
        std::cout << pairingJson(groups);
    return succeeded;
}

const SubcommandRegistration registration{{"pair", "FILE.kgx",
                                           "Suggest the homologue groups of --ploidy N (2)\n"
                                           "chromosomes with a centromere, by length,\n"
                                           "centromeric index and the bands along their\n"
                                           "traces, each with its cost: --json,\n"
                                           "and -o FILE.groups to keep them as a groups file.",
                                           0, pair, true}};

} // namespace

} // namespace kg::tool
