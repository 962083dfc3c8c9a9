#pragma once

#include "platform/color.h"

namespace kg {

// Entry 0 to 15 of the classic 16-colour palette.
Color paletteColor(int index);

// Colour of a point of user type 1 to 9: palette entry 14 - type.
inline Color pointTypeColor(int type)
{
    return paletteColor(14 - type);
}

} // namespace kg
