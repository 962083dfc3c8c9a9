#pragma once

#include "platform/color.h"

namespace kg {

struct PointF {
    double x = 0;
    double y = 0;
    bool operator==(const PointF&) const = default;
};

enum class LineStyle { Solid, Dotted };

// Drawing primitives in view pixels. Tracing draws through this as it goes; the
// image view keeps what is drawn until the next full repaint.
class Surface {
public:
    virtual ~Surface() = default;
    virtual void line(PointF from, PointF to, Color color, LineStyle style) = 0;
    // One-pixel outline; the radius is in view pixels and does not grow with the zoom.
    virtual void circle(PointF centre, double radius, Color color) = 0;
};

} // namespace kg
