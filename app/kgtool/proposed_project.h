#pragma once

#include "analysis/proposal.h"
#include "model/measuring_set.h"

#include <optional>
#include <string>
#include <vector>

namespace kg::tool {

// A new project on the image at `imagePath` whose chromosomes are the proposals of at least
// `minConfidence`, each accepted as the window accepts it: traced through the engine at 1:1.
// Without a magnification the project has none, as a new project before its settings.
MeasuringSet proposedProject(const std::string& imagePath, std::optional<double> imageResolution,
                             std::optional<float> magnification, const std::vector<Proposal>& proposals,
                             double minConfidence);

} // namespace kg::tool
