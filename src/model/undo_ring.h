#pragma once

#include "model/measuring_set.h"

namespace kg {

// Pushes a slot on the undo ring (dropping the oldest entry when it is full) and
// returns it, reset to a fresh entry.
UndoEntry& pushUndo(MeasuringSet& set);

// Drops the newest entry.
void popUndo(MeasuringSet& set);

bool undoRingEmpty(const MeasuringSet& set);

void emptyUndoRing(MeasuringSet& set);

} // namespace kg
