#pragma once

#include <cstdint>

namespace kg {

// Colours are 0x00BBGGRR values, as the project files store them.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Color c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

namespace colors {
constexpr Color black = 0x00000000;
constexpr Color red = 0x000000FF;
constexpr Color magenta = 0x00FF00FF;
constexpr Color cyan = 0x00FFFF00;
constexpr Color orange = 0x000080FF;
constexpr Color pointLine = 0x00808000; // entry 3 of the classic 16-colour palette
constexpr Color white = 0x00FFFFFF;
} // namespace colors

} // namespace kg
