#pragma once

#include "commands/project_state.h"

#include <string>

namespace kg {

// Texts that the project commands show.

// Status panel 1: "Project: " and the file name of the project.
std::string projectPanelText(const std::string& projectPath);

// Status panel 2: "Set ID: " and the set ID.
std::string setIdPanelText(const std::string& setId);

// Status panel 3: the magnification as seen at the current zoom, with the zoom caption.
std::string magnificationPanelText(float magnification, float zoomFactor, const std::string& zoomCaption);

// Initial Settings' words for where the image resolution came from.
std::string resolutionSourceText(ResolutionSource source);

// The name that presets a file of the project's (a report, a karyotype): the project's
// name, or that of its file without the extension when it was opened from the command
// line and so has none.
std::string presetNameOf(const std::string& projectName, const std::string& projectPath);

} // namespace kg
