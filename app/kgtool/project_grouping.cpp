#include "kgtool/project_grouping.h"

#include "kgtool/project_loading.h"

#include "commands/band_profiles.h"
#include "platform/app_error.h"
#include "storage/groups_file.h"
#include "view/image_loading.h"

#include <iostream>

namespace kg::tool {

std::optional<CellGrouping> projectGrouping(const GroupingChoice& choice, const std::string& subcommand,
                                            const std::string& project, const MeasuringSet& set)
{
    CellGrouping grouping;
    if (choice.noGroups)
        return grouping;
    const std::string path = choice.groups.empty() ? groupsFilePath(project) : choice.groups;
    const std::optional<GroupsFileContent> content = readGroupsFileFor(path, set);
    if (!content) {
        if (choice.groups.empty())
            return grouping;
        std::cerr << "kgtool: " << subcommand << ": " << path << ": there is no such groups file\n";
        return std::nullopt;
    }
    if (content->problem.empty()) {
        grouping.pairing = content->pairing.groups;
        return grouping;
    }
    std::cerr << "kgtool: " << subcommand << ": " << path << " does not fit " << project << ": "
              << content->problem;
    if (!choice.groups.empty()) {
        std::cerr << '\n';
        return std::nullopt;
    }
    std::cerr << "; consecutive ranks are used\n";
    return grouping;
}

std::map<int, std::vector<double>> projectBandProfiles(const std::string& subcommand,
                                                       const std::string& project, const MeasuringSet& set)
{
    try {
        return bandProfiles(readImage(fileOfProject(set.ImagePath, project)).pixels, set);
    } catch (const AppError& error) {
        std::cerr << "kgtool: " << subcommand << ": " << project << ": " << error.what()
                  << "; the costs leave the bands out\n";
    }
    return {};
}

} // namespace kg::tool
