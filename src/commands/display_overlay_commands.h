#pragma once

#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// View > Show Lengths: each finished chromosome's number and length beside its start, on
// or off as the check mark says, kept with the profile.
void toggleShowLengths(Document& doc, Services& services);

// Image > Scale Bar...: the bar's length, corner and colour, kept with the profile. A set
// that cannot convert to micrometres is told why the bar does not show yet.
void chooseScaleBar(Document& doc, Services& services);

// After the magnification or the image resolution changed: the lengths and the scale bar
// shown take the new scale.
void showNewScale(Document& doc, Services& services);

} // namespace kg
