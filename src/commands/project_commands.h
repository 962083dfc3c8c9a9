#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "view/image_loading.h"

#include <string>

namespace kg {

// Replaces the open project with the one stored at `path`, locating a moved bitmap
// or points list with the user. Format errors are reported to the user; failures of
// the file operations themselves propagate. Success shows in the state it leaves:
// ProjectHasFile is true only after a project was read, which then heads Open Recent.
void readProject(Document& doc, Services& services, const std::string& path);

// Writes the open project to ProjectPath. Content the file cannot hold is reported
// to the user and nothing is written (false); a failed write throws FileAccessError
// and leaves the previous file as it was. True once the file is on disk, which then
// heads Open Recent.
bool writeProject(Document& doc, Services& services);

// Empties the in-memory project; the image path, the calibration, the points list
// and the point types stay.
void clearProject(Document& doc, Services& services);

// Puts `bitmap`, decoded from ImagePath, into the view at 1:1 and shows it with the
// project's comments; a new project then asks for its initial settings. As every image
// load ends, the next chromosome is prepared.
void loadProjectImage(Document& doc, Services& services, LoadedImage image);

} // namespace kg
