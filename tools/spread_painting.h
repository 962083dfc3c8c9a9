#pragma once

#include "sample_spread_layout.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kg::sample {

double square(double x);

// 0 below `from`, 1 above `to`, and a smooth S between.
double smoothstep(double from, double to, double x);

// Smooth noise in [0, 1] whose features are about `cell` pixels across: a hashed value at
// each corner of a grid, blended smoothly between them.
double valueNoise(double x, double y, double cell, std::uint32_t seed);

// How much light each pixel lets through: 1 where nothing lies on the slide. What lies
// on it absorbs, so overlapping stains multiply.
class Slide {
public:
    Slide(int width, int height)
        : m_width(width), m_height(height), m_light(static_cast<std::size_t>(width) * height, 1.0)
    {
    }
    void absorb(int x, int y, double opacity)
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_light[index(x, y)] *= 1 - opacity;
    }
    double light(int x, int y) const { return m_light[index(x, y)]; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }
    int m_width;
    int m_height;
    std::vector<double> m_light;
};

// A round, slightly irregular nucleus with grainy chromatin, a denser rim and a couple
// of pale nucleoli.
void drawNucleus(Slide& slide, const SampleNucleus& n, Sequence& random);

} // namespace kg::sample
