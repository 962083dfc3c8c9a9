#pragma once

#include "model/measuring_set.h"
#include "platform/dialogs.h"

namespace kg {

// Asks for the magnification while the set has none, as Save and Data do: a refused
// answer is told and asked again; an empty answer or Cancel gives false.
bool askForMagnification(Dialogs& dialogs, MeasuringSet& set);

} // namespace kg
