#include "spread_tracing.h"

#include "model/axis_replay.h"
#include "model/completion.h"
#include "model/unattended_measuring.h"

#include <memory>

namespace kg::spread {

MeasuringSet tracedSpread(const GeneratedSpread& spread, const std::string& imagePath, float resolution,
                          float magnification)
{
    // The engine's set-up is large; it lives on the heap for its one use.
    const auto measuring = std::make_unique<UnattendedMeasuring>();
    MeasuringSet& set = measuring->set;
    installBuiltInPointTypes(set);
    set.ImagePath = imagePath;
    set.ImageResolution = resolution;
    set.Magnification = magnification;
    set.ChromosomeDone = true;
    prepareChromosome(measuring->ctx);
    for (const TrueChromosome& chromosome : spread.chromosomes) {
        if (set.SetFull)
            break;
        std::vector<PointF> axis;
        for (const AxisPoint& point : chromosome.axis)
            axis.push_back({point.x, point.y});
        traceAxisClicks(measuring->ctx, axisClicks(axis, chromosome.centromereAt));
    }
    return set;
}

} // namespace kg::spread
