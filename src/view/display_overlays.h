#pragma once

#include "platform/color.h"

namespace kg {

enum class ScaleBarCorner { BottomRight, BottomLeft, TopRight, TopLeft };

struct ScaleBarSetting {
    bool shown = false;
    double micrometres = 10;
    ScaleBarCorner corner = ScaleBarCorner::BottomRight;
    Color color = colors::white;
    bool operator==(const ScaleBarSetting&) const = default;
};

// What the view draws over the image for the user alone, never into the project: each
// finished chromosome's number and length beside its start, and a scale bar. Kept with
// the user's profile; the composite copy shows what the view shows.
struct DisplayOverlays {
    bool ShowLengths = false;
    ScaleBarSetting ScaleBar;
    bool operator==(const DisplayOverlays&) const = default;
};

} // namespace kg
