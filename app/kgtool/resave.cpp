#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "storage/file_bytes.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "storage/save_file.h"

#include <algorithm>
#include <filesystem>

namespace kg::tool {

namespace {

bool isPointsList(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pnt";
}

int resave(const std::vector<std::string>& arguments)
{
    const std::string& in = arguments[0];
    const std::string& out = arguments[1];
    if (isPointsList(in)) {
        try {
            const std::string bytes =
                readOwnFile(in, pointsListFormat::firstLine, pointsListFormat::largestFile);
            saveFile(out, resavedPointsList(bytes));
        } catch (const FormatError& error) {
            return refuseFile(invalidPointsFileMessage(), error);
        }
        return succeeded;
    }
    try {
        const std::string bytes = readOwnFile(in, projectFormat::magic, projectFormat::largestFile);
        if (projectVersionOf(bytes) == ProjectVersion::Old)
            printMessage(oldProjectFormatMessage());
        saveFile(out, resavedProject(bytes));
    } catch (const FormatError& error) {
        return refuseFile(problemsOpeningFileMessage(), error);
    }
    return succeeded;
}

const SubcommandRegistration registration{{"resave", "IN OUT",
                                           "Read IN with the program's reader and write it to OUT with\n"
                                           "its writer. A name ending in .pnt is a points list, any\n"
                                           "other a project file.",
                                           2, resave}};

} // namespace

} // namespace kg::tool
