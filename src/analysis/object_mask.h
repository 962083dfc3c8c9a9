#pragma once

#include "analysis/byte_plane.h"
#include "analysis/foreground_objects.h"

namespace kg {

// One object cut out of the image with a margin, solid: the groove or gap between its sister
// chromatids closed at its own scale and its holes filled, so that it has one axis.
struct ObjectMask {
    int left = 0; // the image position of the crop's first pixel
    int top = 0;
    BytePlane inside;            // 1 inside, 0 outside
    std::vector<float> distance; // from each crop pixel inside to the nearest outside, in pixels
    double halfWidth = 0;        // the largest distance
    int area = 0;
};

// `imageWidth` turns the object's pixel indices into positions.
ObjectMask solidMask(const ImageObject& object, int imageWidth);

} // namespace kg
