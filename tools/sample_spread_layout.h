#pragma once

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

private:
    unsigned long long m_state;
};

// One chromosome of the sample spread, in image pixels.
struct SampleChromosome {
    double centreX = 0;
    double centreY = 0;
    double length = 0;
    double angle = 0;      // degrees, clockwise from the x axis
    double centromere = 0; // where the centromere lies along the chromosome, 0 to 1 from its first end
    double width = 0;
};

constexpr int spreadWidth = 288;
constexpr int spreadHeight = 216;
constexpr int pixelsPerMetre = 11811; // 300 pixels per inch

// The two dozen chromosomes of the sample spread, row by row.
std::vector<SampleChromosome> sampleSpreadLayout();

} // namespace kg::sample
