#pragma once

#include "figures/figure_output.h"
#include "figures/karyogram_layout.h"

#include <optional>
#include <string>

namespace kg {

// The formats a karyogram is saved in, by the file name's extension; nothing for another.
std::optional<FigureFormat> karyogramFormatOf(const std::string& path);

// Millimetres per figure pixel in `format`: a PNG or TIFF keeps the image's pixels, one output
// pixel an image pixel at the image's resolution (pixels per centimetre, which the file states);
// an SVG or PDF prints them at 300 pixels an inch, a fair size on paper for a halftone.
double karyogramMmPerPixel(FigureFormat format, double imageResolution);

// Writes the karyogram to `path` in `format`, whole or not at all (a failure keeps the file that
// was there). Throws FileAccessError.
void writeKaryogram(const std::string& path, FigureFormat format, const KaryogramLayout& layout,
                    double imageResolution, const std::string& title);

} // namespace kg
