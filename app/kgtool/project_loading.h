#pragma once

#include "model/measuring_set.h"
#include "model/report_format.h"

#include <string>
#include <vector>

namespace kg::tool {

// A file a project names (its image, its points list), relative to nothing or to the project's
// folder. Where it is not, it is looked for by its file name beside the project, the place the
// locate dialog suggests first: a project made on another machine names that machine's folder
// ("C:\\Karyo\\Points\\types.pnt"). Throws FileNotFoundError naming both places.
std::string fileOfProject(const std::string& named, const std::string& projectPath);

// Reads the set of the project at `path` into `set`; false, with the program's message and the
// reader's reason on standard error, for a file that is not a project.
bool readProjectOrRefuse(const std::string& path, MeasuringSet& set);

// A project as opening it leaves the set, with the types of its points list (`pointsPath`,
// or, when empty, the list the project names, found where it says or else by its file name
// beside the project). Throws FormatError for a file
// that is not a project or points list, and FileNotFoundError for a missing list.
struct LoadedProject {
    MeasuringSet set;
    std::string pointsPath; // empty when the project uses no points list
    std::vector<ReportFormat> formats;
};
LoadedProject loadProject(const std::string& projectPath, const std::string& pointsPath);

} // namespace kg::tool
