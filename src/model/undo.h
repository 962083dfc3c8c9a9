#pragma once

#include "model/measuring_context.h"

namespace kg {

// Takes back the newest step of the current chromosome.
void undoStep(MeasuringContext& ctx);

} // namespace kg
