#pragma once

#include "model/image_pixels.h"
#include "model/measuring_set.h"

#include <QRectF>
#include <vector>

class QPainter;

namespace kg {

// The chromosome the user picked in the measurements table, shown over the view only and
// never drawn into the project or a copy of the picture: the path of its live marks in
// image pixels, in the order they were traced.
struct ChromosomeHighlight {
    std::vector<ImagePoint> path;
};

// The highlight of chromosome `number`; an empty path when it has no live marks.
ChromosomeHighlight chromosomeHighlight(const MeasuringSet& set, int number);

// What the highlight covers at `zoom`, in view pixels, pen included; for the repaint and
// for centring the chromosome in the view.
QRectF highlightArea(const ChromosomeHighlight& highlight, double zoom);

// A broad translucent yellow band along the path with a dashed frame round it, so that it
// shows on a dark and a bright image alike and leaves the tracing beneath it visible.
void paintChromosomeHighlight(QPainter& painter, const ChromosomeHighlight& highlight, double zoom);

} // namespace kg
