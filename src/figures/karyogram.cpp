#include "figures/karyogram.h"

#include "analysis/straightening.h"
#include "figures/strip_display.h"
#include "model/axis_replay.h"

#include <algorithm>
#include <map>

namespace kg {

namespace {

constexpr int tipExtension = 4;

TracedAxis axisOf(const TracedChromosome& chromosome)
{
    return {chromosome.clicks, chromosome.centromereAt};
}

} // namespace

Karyogram makeKaryogram(const QImage& image, const DisplayLookup& display, const MeasuringSet& set,
                        const CellKaryotype& cell, const KaryogramSettings& settings)
{
    Karyogram karyogram;
    karyogram.caption = cell.formula;
    karyogram.pixelsPerMicrometre = 1 / micrometres(set, 1);

    std::map<int, TracedAxis> axes;
    for (const TracedChromosome& chromosome : tracedChromosomes(set))
        if (chromosome.number <= set.finishedChromosomes())
            axes[chromosome.number] = axisOf(chromosome);
    std::vector<TracedAxis> all;
    for (const auto& [number, axis] : axes)
        all.push_back(axis);
    karyogram.stripWidth =
        settings.stripWidth ? std::max(1, *settings.stripWidth) : stripWidthFor(image, all);
    const StripGeometry geometry{karyogram.stripWidth, tipExtension};

    const auto stripOf = [&](int number) {
        KaryogramStrip strip;
        strip.chromosome = number;
        const auto found = axes.find(number);
        if (found == axes.end())
            return strip;
        const StraightenedChromosome straightened = straightenChromosome(image, found->second, geometry);
        strip.picture = displayedStrip(straightened.strip, display);
        strip.axisTop = straightened.axisTop;
        strip.axisRows = straightened.axisRows;
        strip.centromereRow = straightened.centromereRow;
        return strip;
    };
    std::vector<bool> placed(static_cast<std::size_t>(set.finishedChromosomes()) + 1, false);
    for (std::size_t g = 0; g < cell.groups.size(); ++g) {
        KaryogramGroup group;
        group.number = static_cast<int>(g) + 1;
        group.centromereClass = std::string(classText(cell.groups[g].centromereClass));
        for (const int number : cell.groups[g].chromosomes) {
            group.strips.push_back(stripOf(number));
            if (number >= 0 && static_cast<std::size_t>(number) < placed.size())
                placed[static_cast<std::size_t>(number)] = true;
        }
        karyogram.groups.push_back(std::move(group));
    }
    for (int number = 1; number <= set.finishedChromosomes(); ++number)
        if (!placed[static_cast<std::size_t>(number)])
            karyogram.unplaced.push_back(stripOf(number));

    std::vector<KaryogramStrip*> strips;
    for (KaryogramGroup& group : karyogram.groups)
        for (KaryogramStrip& strip : group.strips)
            strips.push_back(&strip);
    for (KaryogramStrip& strip : karyogram.unplaced)
        strips.push_back(&strip);
    std::vector<QImage> pictures;
    for (const KaryogramStrip* strip : strips)
        if (!strip->picture.isNull())
            pictures.push_back(strip->picture);
    karyogram.maskThreshold =
        settings.maskThreshold ? std::clamp(*settings.maskThreshold, 0, 255) : maskThresholdOf(pictures);
    if (settings.maskBackground) {
        const bool dark = darkChromosomes(pictures);
        for (KaryogramStrip* strip : strips)
            if (!strip->picture.isNull())
                maskBackground(strip->picture, strip->axisTop, strip->axisRows, karyogram.maskThreshold,
                               dark);
    }
    return karyogram;
}

} // namespace kg
