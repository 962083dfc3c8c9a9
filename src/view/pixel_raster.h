#pragma once

#include "platform/surface.h"

#include <QImage>
#include <QPoint>

namespace kg {

// One-pixel lines and circle outlines written straight into a 32-bit RGB image whose
// pixel (0, 0) shows view point `origin`. Which pixels a shape covers depends only on the
// shape, never on the part being painted, so areas painted one after another join
// without seams. Positions are rounded to the nearest pixel; both ends of a line are
// drawn; a dotted line is three pixels on, three off, counted from its start.
void rasterLine(QImage& target, QPoint origin, PointF from, PointF to, QRgb color, LineStyle style);
void rasterCircle(QImage& target, QPoint origin, PointF centre, double radius, QRgb color);
// Fills the pixels whose centres lie within [topLeft, bottomRight), so a box as long as a
// whole number of pixels covers exactly that many.
void rasterBox(QImage& target, QPoint origin, PointF topLeft, PointF bottomRight, QRgb color);

} // namespace kg
