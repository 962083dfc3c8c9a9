#pragma once

#include "idiogram/idiogram_surface.h"

class QPainter;

namespace kg {

// An idiogram drawn through a QPainter, in the window picture's pixels as units: each shape is
// placed on the whole pixels the window's picture puts it on and drawn one pixel wide, so on an SVG,
// a PDF or an image it is the same drawing, with lines as lines, bars as rectangles and marks as
// circles.
class PainterIdiogramSurface : public IdiogramSurface {
public:
    explicit PainterIdiogramSurface(QPainter& painter) : m_painter(painter) {}

    PointF pen() const override { return m_pen; }
    void setPen(PointF pen) override { m_pen = pen; }

    void line(PointF from, PointF to, Color color) override;
    void rectangle(PointF corner, PointF opposite, Color color) override;
    void circle(PointF centre, double radius, Color color) override;
    void filledCircle(PointF centre, double radius, Color color) override;

private:
    void drawCircle(PointF centre, double radius, Color color, bool filled);

    QPainter& m_painter;
    PointF m_pen;
};

} // namespace kg
