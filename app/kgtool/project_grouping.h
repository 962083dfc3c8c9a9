#pragma once

#include "model/karyotype.h"
#include "model/measuring_set.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kg::tool {

// How a subcommand pairs a project's chromosomes into homologue groups.
struct GroupingChoice {
    std::string groups;    // --groups FILE: the pairing of the one project, refused when it does not fit
    bool noGroups = false; // --no-groups: consecutive ranks, whatever lies beside the project
};

// The pairing of `project`: --groups must fit; the groups file beside the project is used when
// it fits, as the window uses it, and otherwise named on stderr with its reason and left alone.
// None, after the reason on stderr, when --groups is refused.
std::optional<CellGrouping> projectGrouping(const GroupingChoice& choice, const std::string& subcommand,
                                            const std::string& project, const MeasuringSet& set);

// The band profiles of the project's image, for the pairing's costs; none, with a note on
// stderr, when its image cannot be read.
std::map<int, std::vector<double>> projectBandProfiles(const std::string& subcommand,
                                                       const std::string& project, const MeasuringSet& set);

} // namespace kg::tool
