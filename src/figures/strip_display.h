#pragma once

#include "view/display_levels.h"

#include <QImage>
#include <vector>

namespace kg {

// A strip as the screen shows the image it was cut from: every stored value through the
// display range the user set, as 32-bit RGB.
QImage displayedStrip(const QImage& strip, const DisplayLookup& display);

// Whether the chromosomes are darker than their background (bright field), from the
// displayed strips: their middle columns against their outer ones.
bool darkChromosomes(const std::vector<QImage>& displayed);

// The grey level (0 to 255) that best parts chromosome from background over the displayed
// strips (Otsu's criterion): where "Mask background" starts.
int maskThresholdOf(const std::vector<QImage>& displayed);

// Makes white everything of a displayed strip that is not its chromosome: the pixels on the
// chromosome's side of `threshold` connected to the middle column of the axis rows, taken
// across from each row's leftmost to its rightmost such pixel, so that a pale band inside
// stays; rows where the chromosome is paler than the threshold throughout take the extent of
// the nearest rows that show it.
void maskBackground(QImage& displayed, int axisTop, int axisRows, int threshold, bool dark);

} // namespace kg
