#pragma once

#include "model/measuring_set.h"
#include "view/canvas.h"

#include <string>
#include <vector>

namespace kg {

// A finished chromosome's number and length, to be written beside its first click.
struct LengthLabel {
    int chromosome = 0;
    std::string text; // "3: 4.52 µm", or "3: 125.4 px" while the set cannot convert to micrometres
    PointF start;     // image pixels
    bool operator==(const LengthLabel&) const = default;
};

// The labels of the finished chromosomes whose tracing is there to label, in number
// order; not the one being traced again.
std::vector<LengthLabel> lengthLabels(const MeasuringSet& set);

// Draws the labels at `zoomFactor`, each just above and right of its start: their text keeps
// its size on the screen at every zoom, black on a white box.
void paintLengthLabels(Canvas& canvas, const std::vector<LengthLabel>& labels, float zoomFactor);

} // namespace kg
