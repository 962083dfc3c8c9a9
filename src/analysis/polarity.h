#pragma once

#include "analysis/byte_plane.h"
#include "analysis/proposal.h"

namespace kg {

// Bright field when the background (the median, since it covers most of a spread) lies nearer
// the bright end of the grey levels than the dark end, fluorescence otherwise.
Polarity polarityOf(const BytePlane& grey);

// Turns the grey plane into one where chromosomes are bright: inverted for bright field.
void makeChromosomesBright(BytePlane& grey, Polarity polarity);

} // namespace kg
