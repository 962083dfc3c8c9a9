#pragma once

#include "platform/surface.h"

namespace kg::test {

// A surface that draws nothing: for work timed without the drawing.
class NullSurface : public Surface {
public:
    void line(PointF, PointF, Color, LineStyle) override {}
    void circle(PointF, double, Color) override {}
};

} // namespace kg::test
