#pragma once

#include "idiogram/idiogram_surface.h"

#include <QImage>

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

    const QImage& image() const { return m_image; }

private:
    void drawCircle(PointF centre, double radius, Color color, bool filled);
    // Makes the picture hold the pixel (right, bottom).
    void reach(int right, int bottom);

    QImage m_image;
    PointF m_pen;
};

} // namespace kg
