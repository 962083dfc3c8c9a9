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
    LoadedProject loaded;
    loaded.set = readProjectSet(projectPath);
    MeasuringSet& set = loaded.set;
    loaded.pointsPath = pointsPath.empty() ? namedPointsPath(set.PointsFilePath, projectPath) : pointsPath;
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
