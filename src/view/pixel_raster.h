#pragma once

#include "platform/surface.h"

#include <QImage>
#include <QPoint>
#include <cstdint>

namespace kg {

// One-pixel lines and circle outlines written straight into a 32-bit RGB image whose
// pixel (0, 0) shows view point `origin`. Which pixels a shape covers depends only on the
// shape, never on the part being painted, so areas painted one after another join
// without seams. Positions are rounded to the nearest pixel; both ends of a line are
// drawn; a dotted line is three pixels on, three off, counted from its start.
// The target is looked at once, not per shape: a repaint may draw very many. It must
// stay where it is, at its size, while the raster draws into it.
class PixelRaster {
public:
    PixelRaster(QImage& target, QPoint origin);

    void line(PointF from, PointF to, QRgb color, LineStyle style);
    void circle(PointF centre, double radius, QRgb color);
    // Fills the pixels whose centres lie within [topLeft, bottomRight), so a box as long as a
    // whole number of pixels covers exactly that many.
    void box(PointF topLeft, PointF bottomRight, QRgb color);

private:
    void plot(std::int64_t x, std::int64_t y, QRgb color)
    {
        if (x < m_left || x > m_right || y < m_top || y > m_bottom)
            return;
        reinterpret_cast<QRgb*>(m_bits + (y - m_top) * m_bytesPerLine)[x - m_left] = color;
    }

    uchar* m_bits;
    std::int64_t m_bytesPerLine;
    std::int64_t m_left;
    std::int64_t m_top;
    std::int64_t m_right;
    std::int64_t m_bottom;
};

} // namespace kg
