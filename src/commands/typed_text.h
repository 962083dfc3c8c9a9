#pragma once

#include <optional>
#include <string>

namespace kg {

// Why text the user typed cannot be stored in its file, or nothing when it can. The
// dialogs refuse such text at entry, so no file is written that would read back wrong.

// Text of the project file: the set ID, annotations. `subject` names it ("The set ID").
std::optional<std::string> projectTextRefusal(const std::string& text, const std::string& subject);

// Text of the points list: type descriptions, report format names.
std::optional<std::string> pointsListTextRefusal(const std::string& text, const std::string& subject);

// A typed magnification: the number the text starts with, as the 32-bit value the set
// keeps; nothing unless that is finite and greater than 0.
std::optional<float> typedMagnification(const std::string& text);

// What the user is told about a magnification that typedMagnification refuses.
std::string invalidMagnificationText();

// A typed image resolution in pixels per cm: 0 (not known) for an empty box, else as
// typedMagnification; nothing when refused.
std::optional<float> typedResolution(const std::string& text);

// What the user is told about a resolution that typedResolution refuses.
std::string invalidResolutionText();

} // namespace kg
