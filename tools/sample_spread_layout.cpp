#include "sample_spread_layout.h"

namespace kg::sample {

std::vector<SampleChromosome> sampleSpreadLayout()
{
    constexpr int columns = 6;
    constexpr int rows = 4;
    Sequence random(20261224);
    std::vector<SampleChromosome> chromosomes;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            SampleChromosome c;
            c.centreX = (column + 0.5) * spreadWidth / columns + random.between(-8, 8);
            c.centreY = (row + 0.5) * spreadHeight / rows + random.between(-6, 6);
            c.length = random.between(22, 44);
            c.angle = random.between(0, 180);
            c.centromere = random.between(0.25, 0.5);
            c.width = random.between(5.5, 7.5);
            chromosomes.push_back(c);
        }
    }
    return chromosomes;
}

} // namespace kg::sample
