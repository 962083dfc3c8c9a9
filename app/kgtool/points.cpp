#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "storage/file_bytes.h"
#include "storage/file_json.h"
#include "storage/points_list_file.h"

#include <iostream>

namespace kg::tool {

namespace {

int points(const std::vector<std::string>& arguments)
{
    try {
        const std::string bytes =
            readOwnFile(arguments[0], pointsListFormat::firstLine, pointsListFormat::largestFile);
        std::cout << pointsListJson(decodePointsList(bytes));
    } catch (const FormatError& error) {
        return refuseFile(invalidPointsFileMessage(), error);
    }
    return succeeded;
}

const SubcommandRegistration registration{{"points", "FILE.pnt",
                                           "Print the points-list file as JSON: its point and segment\n"
                                           "types and its report formats.",
                                           1, points}};

} // namespace

} // namespace kg::tool
