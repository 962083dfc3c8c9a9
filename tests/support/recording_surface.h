#pragma once

#include "platform/surface.h"

#include <vector>

namespace kg::test {

struct DrawOp {
    enum class Kind { Line, Circle };
    Kind kind = Kind::Line;
    PointF from; // the centre of a circle
    PointF to;
    double radius = 0;
    Color color = 0;
    LineStyle style = LineStyle::Solid;
};

// A surface that keeps every primitive drawn on it.
class RecordingSurface : public Surface {
public:
    void line(PointF from, PointF to, Color color, LineStyle style) override
    {
        ops.push_back({DrawOp::Kind::Line, from, to, 0, color, style});
    }
    void circle(PointF centre, double radius, Color color) override
    {
        ops.push_back({DrawOp::Kind::Circle, centre, centre, radius, color, LineStyle::Solid});
    }

    std::vector<DrawOp> ops;
};

} // namespace kg::test
