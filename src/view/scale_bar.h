#pragma once

#include "model/measuring_set.h"
#include "view/canvas.h"
#include "view/display_overlays.h"

#include <QSize>
#include <optional>

namespace kg {

// The bar's length in image pixels, micrometres x resolution x magnification / 10000;
// nothing when the set lacks the magnification or the image resolution.
std::optional<double> scaleBarImagePixels(double micrometres, const MeasuringSet& set);

// Its label: "10 µm".
std::string scaleBarLabel(double micrometres);

// Draws the bar in its corner of an image of `image` pixels at `zoomFactor`, labelled
// above with its length, on a box of the contrasting colour: exactly its length in image
// pixels long at every zoom, its thickness, margin and label of a size kept on the
// screen. Nothing when it is not shown or the set cannot convert to micrometres.
void paintScaleBar(Canvas& canvas, const ScaleBarSetting& bar, const MeasuringSet& set, QSize image,
                   float zoomFactor);

} // namespace kg
