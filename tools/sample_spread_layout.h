#pragma once

#include <algorithm>
#include <vector>

namespace kg::sample {

// A small linear congruential sequence: unlike the standard distributions its values
// do not depend on the library, so the samples come out the same everywhere.
class Sequence {
public:
    explicit Sequence(unsigned long long seed) : m_state(seed) {}
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
    }
    double between(double low, double high) { return low + (high - low) * next(); }
    // A whole number from low to high, both included.
    int wholeBetween(int low, int high)
    {
        return low + std::min(high - low, static_cast<int>(next() * (high - low + 1)));
    }
    // Between low and high in size, of either sign.
    double signedBetween(double low, double high)
    {
        const double magnitude = between(low, high);
        return next() < 0.5 ? -magnitude : magnitude;
    }

private:
    unsigned long long m_state;
};

// A dark band, as fractions of the chromosome's length from its first end.
struct Band {
    double from = 0;
    double to = 0;
    double darkness = 0; // 0 to 1
};

// One chromosome of the sample spread, in image pixels. Its axis is an arc of
// constant curvature; the first end is the end of the short arm.
struct SampleChromosome {
    int pair = 0;       // 1 to 22, and 23 for the X
    double centreX = 0; // the middle of the axis
    double centreY = 0;
    double length = 0;     // along the axis, tip to tip
    double angle = 0;      // direction of the axis at its middle, degrees clockwise from the x axis
    double bend = 0;       // how far the direction turns from the first end to the last, degrees
    double centromere = 0; // 0 to 1 from the first end
    double width = 0;
    // A heterochromatin block on the long arm, from the centromere to this fraction;
    // equal to `centromere` when there is none.
    double heterochromatinEnd = 0;
    std::vector<Band> bands; // the same for both homologues
};

// An interphase nucleus lying beside the spread.
struct SampleNucleus {
    double centreX = 0;
    double centreY = 0;
    double radiusX = 0;
    double radiusY = 0;
};

struct SampleSpread {
    std::vector<SampleChromosome> chromosomes; // pair by pair, both homologues of each
    std::vector<SampleNucleus> nuclei;
};

struct AxisPoint {
    double x = 0;
    double y = 0;
};

constexpr int spreadWidth = 1400;
constexpr int spreadHeight = 1000;
constexpr int pixelsPerMetre = 11811; // 300 pixels per inch

// The point `along` (0 to 1) of the chromosome's axis, from its first end.
AxisPoint axisPoint(const SampleChromosome& c, double along);

// The 46 chromosomes of a female cell, none touching another, and two nuclei.
SampleSpread sampleSpreadLayout();

// The index in SampleSpread::chromosomes of `homologue` (0 or 1) of `pair`.
constexpr int chromosomeIndex(int pair, int homologue)
{
    return 2 * (pair - 1) + homologue;
}

} // namespace kg::sample
