#pragma once

#include "platform/color.h"

#include <optional>
#include <string>

namespace kg {

// What the user entered in the point- or segment-type definition dialog.
struct PointTypeDefinition {
    bool isSegment = false;
    std::string description;
    bool neighboring = false;
    bool customColor = false;
    Color color = 0;
};

// The measuring commands' own dialogs.
class MeasuringPrompts {
public:
    virtual ~MeasuringPrompts() = default;

    // The "Too Many Centromeres" question: true to replace, false when cancelled.
    virtual bool replaceCentromere() = 0;

    // The type-definition dialog for type number `number`; nothing when cancelled.
    virtual std::optional<PointTypeDefinition> definePointType(int number) = 0;
};

} // namespace kg
