#pragma once

#include "platform/surface.h"

#include <QImage>
#include <optional>
#include <vector>

namespace kg {

// A chromosome as the user traced it: the polyline of the clicks in image pixels, in the order
// they were made, and the centromere's arc position from the first click, when it was marked.
struct TracedAxis {
    std::vector<PointF> clicks;
    std::optional<double> centromereAt;
};

// How strips are cut; a karyogram uses the same for every chromosome, so all share one scale.
struct StripGeometry {
    int width = 31;       // pixels across; the axis runs down the middle
    int tipExtension = 4; // rows beyond each tip
};

// A chromosome cut out along its axis: row r of the strip lies across the axis at one arc
// position, one row per pixel of axis length, a pixel of the strip a pixel of the image.
struct StraightenedChromosome {
    // `width` wide, axis rows plus both extensions high. Grey images give 8- or 16-bit grey,
    // an indexed one with a grey palette 8-bit grey, everything else 32-bit RGB.
    QImage strip;
    double axisLength = 0; // of the clicks' polyline, in image pixels
    int axisRows = 0;      // the rows along the axis: its length rounded
    int axisTop = 0;       // the first of them, below the upper extension
    // The centromere's place down the strip, in rows from the strip's top edge; absent when
    // none is marked, and the strip then keeps the traced direction.
    std::optional<double> centromereRow;
    // The strip runs from the last click to the first, so that the short arm is on top.
    bool reversed = false;
};

// The strip of the chromosome traced along `axis` on `image` (the image as held: 8-bit indexed,
// 8- or 16-bit grey, 32-bit), sampled with bilinear interpolation along the polyline smoothed
// so that its corners do not fold the strip. Arc positions along the clicks are kept: what
// lies s pixels along the trace lies s rows below the strip's upper tip (above it, reversed).
// Beyond the image the nearest edge pixel is repeated.
StraightenedChromosome straightenChromosome(const QImage& image, const TracedAxis& axis,
                                            const StripGeometry& geometry);

// The chromosome's width in pixels at half contrast: across the axis, between the places where
// the grey level falls halfway from the chromosome's level on the axis to the background's;
// the median along the axis away from the tips. 0 when no section shows contrast.
double chromosomeWidth(const QImage& image, const TracedAxis& axis);

// The strip width for all these chromosomes: the widest one's width at half contrast and
// `margin` pixels on each side, odd so that the axis has a middle column.
int stripWidthFor(const QImage& image, const std::vector<TracedAxis>& axes, int margin = 5);

// The intensity along the axis, short arm first as the strip shows it: one value per row of
// axis length, each the mean grey (0 black to 1 white) across the `bandWidth` pixels around
// the axis; the chromosome's width at half contrast is a fair band.
std::vector<double> axisIntensityProfile(const QImage& image, const TracedAxis& axis, double bandWidth);

// The same from a strip already cut.
std::vector<double> axisIntensityProfile(const StraightenedChromosome& straightened, double bandWidth);

} // namespace kg
