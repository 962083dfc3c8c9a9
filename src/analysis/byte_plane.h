#pragma once

#include <cstdint>
#include <vector>

namespace kg {

// One 8-bit value per pixel, rows without padding: the working picture of the analysis,
// a byte a pixel so that a large image costs little more than itself.
struct BytePlane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    BytePlane() = default;
    BytePlane(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h) {}

    std::uint8_t at(int x, int y) const { return values[index(x, y)]; }
    std::uint8_t& at(int x, int y) { return values[index(x, y)]; }
    std::uint8_t* row(int y) { return values.data() + static_cast<std::size_t>(y) * width; }
    const std::uint8_t* row(int y) const { return values.data() + static_cast<std::size_t>(y) * width; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

} // namespace kg
