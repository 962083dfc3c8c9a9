#pragma once

#include "idiogram/idiogram_surface.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace kg {

// The idiogram window's picture: white at first, never cleared, and grown (new area white)
// when a shape reaches beyond it, so a wide idiogram is kept whole for saving.
class RetainedPicture : public IdiogramSurface {
public:
    static constexpr int initialWidth = 603;
    static constexpr int initialHeight = 549;

    RetainedPicture();

    PointF pen() const override { return m_pen; }
    void setPen(PointF pen) override { m_pen = pen; }

    void line(PointF from, PointF to, Color color) override;
    void rectangle(PointF corner, PointF opposite, Color color) override;
    void circle(PointF centre, double radius, Color color) override;
    void filledCircle(PointF centre, double radius, Color color) override;

    // The picture as far as the shapes reached, no larger.
    const QImage& image() const;

private:
    void drawCircle(PointF centre, double radius, Color color, bool filled);
    // Makes the picture hold the pixel (right, bottom).
    void reach(int right, int bottom);
    // A painter on the picture, kept from drawing beyond its extent as a picture of that size would be.
    void prepare(QPainter& painter, Color color) const;

    // Drawn on ahead of its extent and grown to twice its size at a time, so drawing a wide
    // idiogram shape by shape costs what the picture holds, not that times its shapes.
    QImage m_room;
    QSize m_extent;
    mutable QImage m_image; // m_room cut to m_extent, once asked for
    mutable bool m_imageCurrent = false;
    PointF m_pen;
};

} // namespace kg
