#pragma once

#include "model/number_text.h"

#include <optional>
#include <string>

namespace kg {

// Why text the user typed cannot be stored in its file, or nothing when it can. The
// dialogs refuse such text at entry, so no file is written that would read back wrong.

// Text of the project file: the set ID, annotations. `subject` names it ("The set ID").
std::optional<std::string> projectTextRefusal(const std::string& text, const std::string& subject);

// Text of the points list: type descriptions, report format names.
std::optional<std::string> pointsListTextRefusal(const std::string& text, const std::string& subject);

// How the user's locale (QLocale()) writes numbers, for reading what the user types.
NumberConvention userNumberConvention();

// A typed number or whole number in the user's convention (typedNumber, typedInteger).
std::optional<double> userTypedNumber(const std::string& text);
std::optional<long long> userTypedInteger(const std::string& text);

// A typed magnification: one number, as the 32-bit value the set keeps; nothing unless
// that is finite and greater than 0.
std::optional<float> typedMagnification(const std::string& text);

// What the user is told about a magnification that typedMagnification refuses.
std::string invalidMagnificationText();

// A typed image resolution in pixels per cm: 0 (not known) for an empty box, else as
// typedMagnification; nothing when refused.
std::optional<float> typedResolution(const std::string& text);

// What the user is told about a resolution that typedResolution refuses.
std::string invalidResolutionText();

} // namespace kg
