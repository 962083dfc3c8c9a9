#pragma once

#include "platform/color.h"
#include "platform/surface.h"

namespace kg {

// What an idiogram is drawn on: a picture that keeps everything drawn on it and a pen
// that each shape leaves where the next one is placed from (the end corner of a line or
// rectangle, the centre of a circle).
class IdiogramSurface {
public:
    virtual ~IdiogramSurface() = default;

    virtual PointF pen() const = 0;
    virtual void setPen(PointF pen) = 0;

    virtual void line(PointF from, PointF to, Color color) = 0;
    // The outline only; the interior keeps what was there.
    virtual void rectangle(PointF corner, PointF opposite, Color color) = 0;
    virtual void circle(PointF centre, double radius, Color color) = 0;
    // Outline and interior in the one colour.
    virtual void filledCircle(PointF centre, double radius, Color color) = 0;
};

} // namespace kg
