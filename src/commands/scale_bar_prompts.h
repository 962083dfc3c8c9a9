#pragma once

#include "view/display_overlays.h"

#include <optional>

namespace kg {

// The scale bar command's own dialog.
class ScaleBarPrompts {
public:
    virtual ~ScaleBarPrompts() = default;

    // The scale bar dialog, preset from `current`: the setting chosen, or nothing when cancelled.
    virtual std::optional<ScaleBarSetting> scaleBar(const ScaleBarSetting& current) = 0;
};

} // namespace kg
