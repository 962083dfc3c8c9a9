#include "idiogram/recorded_picture.h"

namespace kg {

void RecordedPicture::line(PointF from, PointF to, Color color)
{
    m_picture.line(from, to, color);
    m_shapes.push_back({Kind::Line, from, to, 0.0, color});
}

void RecordedPicture::rectangle(PointF corner, PointF opposite, Color color)
{
    m_picture.rectangle(corner, opposite, color);
    m_shapes.push_back({Kind::Rectangle, corner, opposite, 0.0, color});
}

void RecordedPicture::circle(PointF centre, double radius, Color color)
{
    m_picture.circle(centre, radius, color);
    m_shapes.push_back({Kind::Circle, centre, centre, radius, color});
}

void RecordedPicture::filledCircle(PointF centre, double radius, Color color)
{
    m_picture.filledCircle(centre, radius, color);
    m_shapes.push_back({Kind::FilledCircle, centre, centre, radius, color});
}

void RecordedPicture::replay(IdiogramSurface& surface) const
{
    for (const Shape& shape : m_shapes) {
        switch (shape.kind) {
        case Kind::Line:
            surface.line(shape.a, shape.b, shape.color);
            break;
        case Kind::Rectangle:
            surface.rectangle(shape.a, shape.b, shape.color);
            break;
        case Kind::Circle:
            surface.circle(shape.a, shape.radius, shape.color);
            break;
        case Kind::FilledCircle:
            surface.filledCircle(shape.a, shape.radius, shape.color);
            break;
        }
    }
}

} // namespace kg
