#include "model/palette.h"

#include <array>
#include <stdexcept>

namespace kg {

Color paletteColor(int index)
{
    static constexpr std::array<Color, 16> palette{
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (index < 0 || index >= static_cast<int>(palette.size()))
        throw std::out_of_range("palette index");
    return palette[static_cast<std::size_t>(index)];
}

} // namespace kg
