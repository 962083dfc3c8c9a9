#include "model/micrometre_scale.h"

namespace kg {

std::string missingMicrometreScale(const MeasuringSet& set)
{
    const bool magnification = set.Magnification > 0;
    const bool resolution = set.ImageResolution > 0;
    if (!magnification && !resolution)
        return "The project has no magnification and no image resolution.";
    if (!magnification)
        return "The project has no magnification.";
    if (!resolution)
        return "The project has no image resolution.";
    return {};
}

} // namespace kg
