#pragma once

#include "storage/points_list_file.h"
#include "storage/project_file.h"

#include <string>

namespace kg {

// The files as JSON, keyed by their field names, for the command-line tool.
std::string projectJson(const ProjectFile& file);
std::string pointsListJson(const PointsListFile& file);

} // namespace kg
