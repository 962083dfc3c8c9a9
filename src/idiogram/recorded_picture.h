#pragma once

#include "idiogram/idiogram_surface.h"
#include "idiogram/retained_picture.h"

#include <QImage>
#include <vector>

namespace kg {

// The idiogram window's picture together with the shapes drawn on it, in order, so that the
// same drawing can be written as vector graphics as well as saved as the bitmap it is.
class RecordedPicture : public IdiogramSurface {
public:
    PointF pen() const override { return m_picture.pen(); }
    void setPen(PointF pen) override { m_picture.setPen(pen); }

    void line(PointF from, PointF to, Color color) override;
    void rectangle(PointF corner, PointF opposite, Color color) override;
    void circle(PointF centre, double radius, Color color) override;
    void filledCircle(PointF centre, double radius, Color color) override;

    const QImage& image() const { return m_picture.image(); }
    // Draws every shape again, in order, on `surface`.
    void replay(IdiogramSurface& surface) const;

private:
    enum class Kind { Line, Rectangle, Circle, FilledCircle };
    struct Shape {
        Kind kind;
        PointF a;
        PointF b;
        double radius;
        Color color;
    };

    RetainedPicture m_picture;
    std::vector<Shape> m_shapes;
};

} // namespace kg
