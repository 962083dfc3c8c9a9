#include "commands/band_profiles.h"

#include "analysis/straightening.h"
#include "model/axis_replay.h"

namespace kg {

namespace {

// Where no section of a chromosome shows contrast, a band of this many pixels still samples it.
constexpr double fallbackBandWidth = 3;

} // namespace

std::map<int, std::vector<double>> bandProfiles(const QImage& image, const MeasuringSet& set)
{
    std::map<int, std::vector<double>> profiles;
    if (image.isNull())
        return profiles;
    for (const TracedChromosome& chromosome : tracedChromosomes(set)) {
        if (chromosome.number > set.finishedChromosomes() || chromosome.clicks.size() < 2)
            continue;
        const TracedAxis axis{chromosome.clicks, chromosome.centromereAt};
        const double width = chromosomeWidth(image, axis);
        profiles[chromosome.number] =
            axisIntensityProfile(image, axis, width > 0 ? width : fallbackBandWidth);
    }
    return profiles;
}

} // namespace kg
