#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "model/tracing.h"
#include "platform/surface.h"

#include <optional>

namespace kg {

// The magnification that makes a line of `pixels` image pixels measure `micrometres`
// on an image of `imageResolution` pixels per cm, since a length in micrometres is
// pixels * 10000 / (ImageResolution * Magnification):
//     Magnification = pixels * 10000 / (ImageResolution * micrometres).
// Nothing unless every argument is greater than 0 and the result is a finite float.
std::optional<float> calibratedMagnification(double pixels, float imageResolution, double micrometres);

// The length in image pixels of the line between two ends, as the calibration takes it.
double calibrationLineLength(ImagePoint first, ImagePoint second);

// Image > Calibrate...: the next two left clicks on the picture are taken as the ends
// of a scale bar or stage-micrometer line. It needs an image resolution; without one the
// user is told where to enter it.
void startCalibration(Document& doc, Services& services);

// A press on the picture while a calibration is armed, at `position` in view pixels:
// the first left press is one end, the second the other, after which the user types
// the line's length and confirms the new magnification. Any other button gives up.
// False when no calibration was armed, so the press is the tracing's.
bool calibrationPress(Document& doc, Services& services, MouseButton button, PointF position);

// Gives up a calibration in progress, as when another project replaces the image: the
// clicks are the tracing's again, and its note and line go.
void abandonCalibration(Document& doc, Services& services);

} // namespace kg
