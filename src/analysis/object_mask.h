#pragma once

#include "analysis/byte_plane.h"
#include "analysis/foreground_objects.h"
#include "platform/surface.h"

namespace kg {

// One object cut out of the image with a margin, solid: the groove or gap between its sister
// chromatids closed at its own scale and its holes filled, so that it has one axis.
struct ObjectMask {
    int left = 0; // the image position of the crop's first pixel
    int top = 0;
    BytePlane inside;     // 1 inside, 0 outside
    double halfWidth = 0; // the largest distance from inside to outside
    int area = 0;
};

// `imageWidth` turns the object's pixel indices into positions.
ObjectMask solidMask(const ImageObject& object, int imageWidth);

// The object's own width along its medial line (`skeleton`, a thinned copy of `inside`): twice
// the median distance to its outline there. Unlike twice the largest, it is not widened where
// chromosomes cross or a chromosome swells.
double medialWidth(const ObjectMask& object, const BytePlane& skeleton);

// Whether the image position `at` lies inside the object.
bool insideAt(const ObjectMask& object, PointF at);

// How far from `at` along the unit `direction` the object stays inside, in pixels (to half a pixel),
// up to `longest`.
double insideFor(const ObjectMask& object, PointF at, PointF direction, double longest);

} // namespace kg
