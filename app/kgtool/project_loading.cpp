#include "kgtool/project_loading.h"

#include "platform/app_error.h"
#include "storage/file_bytes.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"

#include <filesystem>

namespace kg::tool {

namespace {

// A points list the project names relative to nothing lies beside the project.
std::string namedPointsPath(const std::string& named, const std::string& projectPath)
{
    if (named == projectFormat::none || named.empty())
        return {};
    const std::filesystem::path list(named);
    return list.is_absolute() ? named : (std::filesystem::path(projectPath).parent_path() / list).string();
}

} // namespace

LoadedProject loadProject(const std::string& projectPath, const std::string& pointsPath)
{
    ProjectFile file =
        decodeProject(readOwnFile(projectPath, projectFormat::magic, projectFormat::largestFile), true);
    LoadedProject loaded;
    loaded.pointsPath = pointsPath.empty() ? namedPointsPath(file.PointsFilePath, projectPath) : pointsPath;
    MeasuringSet& set = loaded.set;
    installBuiltInPointTypes(set);
    set.ProjectPath = std::filesystem::absolute(projectPath).string();
    applyProjectFile(std::move(file), set);
    set.ChromosomeNumber += 1; // as opening the project leaves it, with the next chromosome prepared
    if (!loaded.pointsPath.empty()) {
        if (!std::filesystem::is_regular_file(loaded.pointsPath))
            throw FileNotFoundError(loaded.pointsPath);
        PointsListFile list = decodePointsList(
            readOwnFile(loaded.pointsPath, pointsListFormat::firstLine, pointsListFormat::largestFile));
        applyPointTypes(list.PointTypes, set);
        loaded.formats = std::move(list.ReportFormats);
    }
    return loaded;
}

} // namespace kg::tool
