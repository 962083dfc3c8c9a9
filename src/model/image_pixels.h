#pragma once

#include "platform/surface.h"

namespace kg {

// A position in unzoomed image pixels, as marks, annotations and undo entries keep it.
struct ImagePoint {
    float x = 0;
    float y = 0;
};

// The one conversion from view pixels (the picture at its zoom) to image pixels.
inline ImagePoint toImagePixels(PointF view, double zoomFactor)
{
    return {static_cast<float>(view.x / zoomFactor), static_cast<float>(view.y / zoomFactor)};
}

} // namespace kg
