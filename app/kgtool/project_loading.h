#pragma once

#include "model/measuring_set.h"
#include "model/report_format.h"

#include <string>
#include <vector>

namespace kg::tool {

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
