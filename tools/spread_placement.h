#pragma once

#include "spread_generation.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kg::spread {

// One chromosome before it is placed: its shape with the first tip at the origin, heading
// along x.
struct Shape {
    std::vector<AxisPoint> axis;
    double length = 0;
    double width = 0;
    double centromereAt = 0;
    std::string armClass;
};

// Where a placed chromosome lies, and its bounds.
struct Placed {
    std::vector<AxisPoint> axis;
    double width = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Lays chromosomes and nuclei on the slide, each kept a gap clear of everything else
// unless it is meant to touch or cross one. Chromosomes are known by their index.
class Placement {
public:
    Placement(int width, int height, double gap, sample::Sequence& random);

    // Somewhere in the picture, turned any way.
    std::optional<Placed> anywhere(const Shape& shape);
    // Touching the placed chromosome `partner`, or crossing it.
    std::optional<Placed> touching(const Shape& shape, int partner);
    std::optional<Placed> crossing(const Shape& shape, int partner);
    void keep(std::size_t index, Placed placed);

    bool placeNucleus(Distractor nucleus);
    // A spot for a small thing of `radius`, clear of the chromosomes and of `others`.
    std::optional<AxisPoint> clearSpot(double radius, const std::vector<Distractor>& others);

    const std::vector<Distractor>& nuclei() const { return m_nuclei; }
    const std::optional<Placed>& placed(std::size_t index) const { return m_placed[index]; }

private:
    bool inside(const Placed& p) const;
    bool fits(const Placed& candidate, int partner, std::size_t exemptFrom, std::size_t exemptTo) const;

    int m_width;
    int m_height;
    double m_gap;
    sample::Sequence& m_random;
    std::vector<std::optional<Placed>> m_placed;
    std::vector<Distractor> m_nuclei;
};

} // namespace kg::spread
