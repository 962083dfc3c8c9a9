#pragma once

#include "storage/points_list_file.h"
#include "storage/project_file.h"

#include <iosfwd>
#include <string>

namespace kg {

// The files as JSON, keyed by their field names, for the command-line tool. A project's
// text, tens of megabytes for a large one, is written to `out` as it is made.
void writeProjectJson(std::ostream& out, const ProjectFile& file);
std::string pointsListJson(const PointsListFile& file);

} // namespace kg
