#pragma once

#include "model/report_format.h"
#include "storage/comments_block.h"

#include <string>
#include <vector>

namespace kg {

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
    std::vector<ReportFormat> ReportFormats; // those of the points list, in creation order
};

} // namespace kg
