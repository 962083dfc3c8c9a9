#pragma once

#include "analysis/byte_plane.h"

#include <QImage>

namespace kg {

// The image's grey levels as 8 bits: an indexed image through its palette's grey, colour by
// its luminance, 16-bit grey stretched from its darkest to its brightest value (a few stray
// pixels aside), since cameras fill only part of that range.
BytePlane greyPlane(const QImage& image);

} // namespace kg
