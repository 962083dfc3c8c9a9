#pragma once

#include "figures/figure_output.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

namespace kg::test {

// A written figure as one renderer shows it.
struct Rendering {
    std::string renderer;
    QImage picture;
};

// The figure file at `path` rendered at `pixelsPerMm` by every renderer the tests hold for its
// format: an SVG by Qt's own renderer and by rsvg-convert, a PDF by pdftoppm, an image read as it is
// (at the pixels per mm it was written with). Fails the test for a file a renderer cannot read.
std::vector<Rendering> renderings(const std::string& path, FigureFormat format, double pixelsPerMm);

// The smallest rectangle holding every pixel inside `within` that is near `colour`, or an empty one.
QRect inkBounds(const QImage& picture, QColor colour, QRect within);
QRect inkBounds(const QImage& picture, QColor colour);

// How many pixels are inked (not near white), and how many inked pixels of `a` have no inked pixel
// of `b` within one pixel: two renderings of one drawing differ in little more than their edges.
int inkCount(const QImage& picture);
int inkWithoutCounterpart(const QImage& a, const QImage& b);

} // namespace kg::test
