#pragma once

#include "figures/figure_output.h"
#include "figures/karyotype_idiogram_layout.h"

#include <string>

class QPainter;

namespace kg {

// Paints the laid-out figure on a painter whose unit is one millimetre.
void paintKaryotypeIdiogram(QPainter& painter, const KaryotypeIdiogramLayout& layout);

// Writes it as `format` (images at `dpi`), titled `title`; as writeFigure.
void writeKaryotypeIdiogram(const std::string& path, FigureFormat format,
                            const KaryotypeIdiogramLayout& layout, double dpi, const std::string& title);

} // namespace kg
