#include "spread_painting.h"

#include <algorithm>
#include <cmath>

namespace kg::sample {

double square(double x)
{
    return x * x;
}

double smoothstep(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double valueNoise(double x, double y, double cell, std::uint32_t seed)
{
    auto corner = [seed](std::int64_t i, std::int64_t j) {
        std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u +
                          static_cast<std::uint32_t>(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<double>(h ^ (h >> 16)) / 4294967295.0;
    };
    const double u = x / cell;
    const double v = y / cell;
    const auto i = static_cast<std::int64_t>(std::floor(u));
    const auto j = static_cast<std::int64_t>(std::floor(v));
    const double fu = smoothstep(0, 1, u - static_cast<double>(i));
    const double fv = smoothstep(0, 1, v - static_cast<double>(j));
    const double top = corner(i, j) + (corner(i + 1, j) - corner(i, j)) * fu;
    const double bottom = corner(i, j + 1) + (corner(i + 1, j + 1) - corner(i, j + 1)) * fu;
    return top + (bottom - top) * fv;
}

void drawNucleus(Slide& slide, const SampleNucleus& n, Sequence& random)
{
    const auto seed = static_cast<std::uint32_t>(random.between(1, 1e6));
    const double phase3 = random.between(0, 6.3);
    const double phase5 = random.between(0, 6.3);
    struct Nucleolus {
        double x, y, radius;
    };
    std::vector<Nucleolus> nucleoli;
    for (int i = 0; i < 2; ++i) {
        nucleoli.push_back({n.centreX + random.between(-0.45, 0.45) * n.radiusX,
                            n.centreY + random.between(-0.45, 0.45) * n.radiusY, random.between(9, 16)});
    }

    const double soft = 1.5 / std::min(n.radiusX, n.radiusY);
    for (int y = static_cast<int>(n.centreY - n.radiusY * 1.1); y <= n.centreY + n.radiusY * 1.1; ++y) {
        for (int x = static_cast<int>(n.centreX - n.radiusX * 1.1); x <= n.centreX + n.radiusX * 1.1; ++x) {
            const double u = (x - n.centreX) / n.radiusX;
            const double v = (y - n.centreY) / n.radiusY;
            const double rho = std::hypot(u, v);
            const double theta = std::atan2(v, u);
            const double edge = 1 + 0.02 * std::sin(3 * theta + phase3) + 0.02 * std::sin(5 * theta + phase5);
            const double coverage = std::clamp((edge - rho) / soft + 0.5, 0.0, 1.0);
            if (coverage <= 0)
                continue;
            const double grain = 0.6 * valueNoise(x, y, 4, seed) + 0.4 * valueNoise(x, y, 13, seed + 1);
            const double rim = 0.85 + 0.15 * smoothstep(0.7, 1.0, rho / edge);
            double nucleolus = 0;
            for (const Nucleolus& spot : nucleoli)
                nucleolus = std::max(nucleolus, 1 - smoothstep(spot.radius - 3, spot.radius + 3,
                                                               std::hypot(x - spot.x, y - spot.y)));
            slide.absorb(x, y, coverage * (0.35 + 0.35 * grain) * rim * (1 - 0.45 * nucleolus));
        }
    }
}

} // namespace kg::sample
