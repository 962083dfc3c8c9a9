#pragma once

#include "figures/karyogram.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <string>
#include <vector>

namespace kg {

// A text of the karyogram, centred in its box (the caption at its box's left).
struct KaryogramText {
    QRectF box;
    std::string text;
};

struct PlacedStrip {
    QImage picture;
    QPointF topLeft;
};

// The karyogram laid out in figure pixels, one an image pixel, so that the strips and the
// scale bar keep the image's scale; every output paints this one layout.
struct KaryogramLayout {
    QSizeF size;
    std::vector<PlacedStrip> strips;
    std::vector<KaryogramText> labels; // group numbers and, beneath, their classes
    KaryogramText caption;
    QLineF scaleBar; // its length the bar's micrometres in pixels
    double scaleBarThickness = 0;
    KaryogramText scaleBarLabel;
    double scaleBarMicrometres = 0;
    double textSize = 0; // of the labels, in figure pixels
};

// The typographic points of a text `pixels` figure pixels high, where a figure pixel is
// `mmPerPixel` millimetres.
double karyogramTextPoints(double pixels, double mmPerPixel);

// A round length (1, 2 or 5 times a power of ten micrometres) for the scale bar: the longest
// that is at most `longestPixels` at `pixelsPerMicrometre`, the shortest candidate when none is.
double scaleBarMicrometres(double pixelsPerMicrometre, double longestPixels);

// The row width at which a row holds eight groups as large as the largest, a shape that fits a
// page for the usual numbers of groups.
int defaultRowWidth(const Karyogram& karyogram);

// Groups left to right in rank order, homologues side by side, a new row whenever the next
// group would reach past `rowWidth` pixels (a row holds at least one); within a row every
// strip hangs so that the centromeres lie on one line; each group's number beneath it and its
// class beneath that. The chromosomes without a centromere follow in a row of their own, tops
// aligned, numbered in parentheses; the formula and the scale bar close the figure.
KaryogramLayout layoutKaryogram(const Karyogram& karyogram, int rowWidth);

} // namespace kg
