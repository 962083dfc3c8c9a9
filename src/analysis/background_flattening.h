#pragma once

#include "analysis/byte_plane.h"

#include <cstdint>

namespace kg {

struct FlattenParameters {
    // The background is estimated on the image shrunk to about this many pixels along its longer
    // side: uneven light varies slowly, and the small copy costs next to nothing.
    int reducedSize = 256;
    // The opening that removes the chromosomes from the small copy, as a share of its longer side;
    // anything narrower than this is foreground.
    double openingShare = 0.1;
    // Where the flattened background lies, so that its noise shows on both sides.
    std::uint8_t baseline = 32;
    // The Gaussian blur against the camera's noise, in pixels.
    double noiseSigma = 1.0;
};

// In a plane where chromosomes are bright: subtracts a large-scale estimate of the background
// (opened and blurred on a small copy), puts the background at the baseline and softens noise.
void flattenBackground(BytePlane& plane, const FlattenParameters& parameters = {});

} // namespace kg
