#pragma once

#include "figures/karyogram_layout.h"

class QPainter;

namespace kg {

// Paints the karyogram on a painter in millimetres (as a figure's output gives it), a figure
// pixel `mmPerPixel` mm: a white ground, the strips pixel for pixel (never smoothed, so a raster
// at one pixel a figure pixel copies them exactly), the labels and the caption in black and the
// scale bar.
void paintKaryogram(QPainter& painter, const KaryogramLayout& layout, double mmPerPixel);

} // namespace kg
