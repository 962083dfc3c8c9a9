#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "storage/file_bytes.h"
#include "storage/file_json.h"
#include "storage/project_file.h"

#include <iostream>

namespace kg::tool {

namespace {

// Comments are our own rich text, so they are always available here.
int info(const std::vector<std::string>& arguments)
{
    try {
        // The file's bytes are gone before the text is written, and the text goes out as it is made.
        const ProjectFile file =
            decodeProject(readOwnFile(arguments[0], projectFormat::magic, projectFormat::largestFile), true);
        writeProjectJson(std::cout, file);
    } catch (const FormatError& error) {
        return refuseFile(problemsOpeningFileMessage(), error);
    }
    return succeeded;
}

const SubcommandRegistration registration{{"info", "FILE.kgx",
                                           "Print the project file as JSON: every field of its header,\n"
                                           "every chromosome record, point record, mark and text\n"
                                           "annotation, and the kind and size of its comments block.",
                                           1, info}};

} // namespace

} // namespace kg::tool
