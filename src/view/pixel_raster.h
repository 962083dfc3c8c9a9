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
// The target is looked at once, not per shape: a repaint may draw very many, most of them
// a few pixels wholly inside it, which are written without a test per pixel. It must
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
        *pixel(x, y) = color;
    }
    QRgb* pixel(std::int64_t x, std::int64_t y) const
    {
        return reinterpret_cast<QRgb*>(m_bits + (y - m_top) * m_bytesPerLine) + (x - m_left);
    }
    // Whether pixels [left, right] x [top, bottom] lie wholly inside the target, or wholly outside.
    bool holds(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) const
    {
        return left >= m_left && right <= m_right && top >= m_top && bottom <= m_bottom;
    }
    bool misses(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) const
    {
        return right < m_left || left > m_right || bottom < m_top || top > m_bottom;
    }
    // The pixels of a line between pixels (x0, y0) and (x1, y1); `inside`: all of them lie in the target.
    void linePixels(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, QRgb color,
                    LineStyle style, bool inside);

    uchar* m_bits;
    std::int64_t m_bytesPerLine;
    std::int64_t m_left;
    std::int64_t m_top;
    std::int64_t m_right;
    std::int64_t m_bottom;
};

} // namespace kg
