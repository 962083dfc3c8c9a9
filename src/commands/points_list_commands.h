#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <string>

namespace kg {

// Whether a points-list path names a file: neither empty nor the "(None)" that a
// project file stores for a set without a points list.
bool hasPointsFile(const std::string& pointsFilePath);

// "Save &Points File  (name)" for the list at `pointsFilePath`.
std::string savePointsCaption(const std::string& pointsFilePath);

// Reads the points list at `path` into the user types and the report formats and
// shows their menus. A file that is not a points list is reported to the user and
// changes nothing; returns whether the list was read.
bool readPointsList(Document& doc, Services& services, const std::string& path);

// Writes the user types and the report formats to `path`, which becomes the list's
// own file. A copy leaves the formats out and keeps the list's file where it is.
// Content the file cannot hold is reported to the user and nothing is written;
// returns whether the file was written.
bool writePointsList(Document& doc, Services& services, const std::string& path, bool copy);

} // namespace kg
