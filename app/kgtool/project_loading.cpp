#include "kgtool/project_loading.h"

#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "platform/app_error.h"
#include "platform/file_name_of.h"
#include "storage/file_bytes.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"

#include <filesystem>

namespace kg::tool {

std::string fileOfProject(const std::string& named, const std::string& projectPath)
{
    const std::filesystem::path folder = std::filesystem::path(projectPath).parent_path();
    const std::filesystem::path file(named);
    const std::string stated = file.is_absolute() ? named : (folder / file).string();
    if (std::filesystem::is_regular_file(stated))
        return stated;
    const std::string beside = (folder / FileNameOf(named)).string();
    if (std::filesystem::is_regular_file(beside))
        return beside;
    throw FileNotFoundError(named + " (nor beside the project as " + beside + ")");
}

namespace {

// The points list a project names; none for a project that uses none.
std::string namedPointsPath(const std::string& named, const std::string& projectPath)
{
    if (named == projectFormat::none || named.empty())
        return {};
    return fileOfProject(named, projectPath);
}

} // namespace

bool readProjectOrRefuse(const std::string& path, MeasuringSet& set)
{
    try {
        set = readProjectSet(path);
        return true;
    } catch (const FormatError& error) {
        refuseFile(problemsOpeningFileMessage(), error);
        return false;
    }
}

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
