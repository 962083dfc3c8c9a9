#pragma once

#include <string>

namespace kg {

// Texts that the project commands show.

// Status panel 1: "Project: " and the file name of the project.
std::string projectPanelText(const std::string& projectPath);

// Status panel 2: "Set ID: " and the set ID.
std::string setIdPanelText(const std::string& setId);

// Status panel 3: the magnification as seen at the current zoom, with the zoom caption.
std::string magnificationPanelText(float magnification, float zoomFactor, const std::string& zoomCaption);

} // namespace kg
