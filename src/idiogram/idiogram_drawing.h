#pragma once

#include "idiogram/idiogram_host.h"
#include "idiogram/idiogram_surface.h"
#include "model/measuring_set.h"
#include "platform/dialogs.h"

namespace kg {

// The percentage ruler at the left (5 pixels per percent); the first chromosome stands
// 15 pixels right of it.
void drawIdiogramScale(IdiogramSurface& surface);

// One chromosome (marking order) as a bar `barLength` pixels long, 15 pixels right of the
// pen, its events placed by their share of `setLength`. False when a custom-coloured segment
// end has no partner on the chromosome; what was drawn is then to be discarded.
bool drawIdiogramChromosome(IdiogramSurface& surface, const MeasuringSet& set, Color euColor, int chromosome,
                            double barLength, double setLength);

Message idiogramDataErrorMessage(int chromosome);

// drawIdiogramChromosome on the host's picture; a chromosome that cannot be drawn is told
// and the window dropped, so that the next one starts a new window.
void drawChromosomeInWindow(IdiogramHost& host, const MeasuringSet& set, Color euColor, int chromosome,
                            double barLength, double setLength);

// The idiogram of every finished chromosome of the set, after the scale: in rank order or
// in marking order, each bar its share of the set's length. False, and no window, when the
// set has no length.
bool drawCurrentSet(IdiogramHost& host, MeasuringSet& set, Color euColor, bool sortByRank);

} // namespace kg
