#pragma once

#include "platform/surface.h"

#include <QImage>
#include <vector>

namespace kg::test {

// A chromosome to draw: its axis an arc from `start`, `length` long, starting in `heading`
// (degrees) and turning by `bend` degrees in all; two chromatids with a groove between them,
// round tips and a constriction at `centromere` (0 to 1 from the start).
struct DrawnChromosome {
    PointF start;
    double heading = 0;
    double bend = 0;
    double length = 0;
    double width = 0;
    double centromere = 0.4;

    PointF axisPoint(double along) const; // along: 0 to 1
};

struct DrawnNucleus {
    PointF centre;
    double radius = 0;
};

// Dark on a light, unevenly lit, noisy field as a bright-field camera sees it; `fluorescence`
// turns it bright on dark. The same picture every time.
QImage drawnSpread(int width, int height, const std::vector<DrawnChromosome>& chromosomes,
                   const std::vector<DrawnNucleus>& nuclei = {}, bool fluorescence = false);

// The picture blurred by a Gaussian of `sigma` pixels, as a lens out of focus gives it.
QImage blurred(const QImage& grey, double sigma);

} // namespace kg::test
