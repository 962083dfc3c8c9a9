#pragma once

#include "model/report_format.h"
#include "storage/comments_block.h"

#include <string>
#include <vector>

namespace kg {

// Where the image resolution the set keeps came from, as Initial Settings tells it.
enum class ResolutionSource {
    ImageFile,   // the image file states it
    LastProject, // the image states none, so the value of the project before stays
    ProjectFile, // read with the project
    Typed,       // entered in Initial Settings
};

// Project-level state besides the measuring set: what the project commands and the
// file readers keep for the whole run.
struct ProjectState {
    bool ImageOpen = false;
    bool NewProjectPending = false;
    bool PointsLoaded = false;
    // Comments are rich text of our own, so they are available unless start-up finds otherwise.
    bool CommentsAvailable = true;
    std::string OpenPath;
    std::string ProjectName;
    CommentsBlock Comments;
    ResolutionSource ResolutionOrigin = ResolutionSource::LastProject;
    std::vector<ReportFormat> ReportFormats; // those of the points list, in creation order
};

} // namespace kg
