#include "idiogram/painter_idiogram_surface.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kg {

namespace {

constexpr double farthest = 1e6;

// The centre of the pixel a point is drawn on, as the window's picture rounds it.
std::optional<QPointF> pixelCentreOf(PointF point)
{
    if (std::isnan(point.x) || std::isnan(point.y))
        return std::nullopt;
    return QPointF(std::round(std::clamp(point.x, -farthest, farthest)) + 0.5,
                   std::round(std::clamp(point.y, -farthest, farthest)) + 0.5);
}

QColor qColorOf(Color color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

void preparePainter(QPainter& painter, Color color)
{
    // Square caps and mitred joins cover the end pixels, as the picture's lines do.
    QPen pen(qColorOf(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void PainterIdiogramSurface::line(PointF from, PointF to, Color color)
{
    m_pen = to;
    const std::optional<QPointF> a = pixelCentreOf(from);
    const std::optional<QPointF> b = pixelCentreOf(to);
    if (!a || !b)
        return;
    preparePainter(m_painter, color);
    m_painter.drawLine(*a, *b);
}

void PainterIdiogramSurface::rectangle(PointF corner, PointF opposite, Color color)
{
    m_pen = opposite;
    const std::optional<QPointF> a = pixelCentreOf(corner);
    const std::optional<QPointF> b = pixelCentreOf(opposite);
    if (!a || !b)
        return;
    preparePainter(m_painter, color);
    m_painter.drawRect(QRectF(*a, *b).normalized());
}

void PainterIdiogramSurface::circle(PointF centre, double radius, Color color)
{
    drawCircle(centre, radius, color, false);
}

void PainterIdiogramSurface::filledCircle(PointF centre, double radius, Color color)
{
    drawCircle(centre, radius, color, true);
}

void PainterIdiogramSurface::drawCircle(PointF centre, double radius, Color color, bool filled)
{
    m_pen = centre;
    const std::optional<QPointF> c = pixelCentreOf(centre);
    if (!c || !std::isfinite(radius))
        return;
    const double r = std::round(std::min(std::abs(radius), farthest));
    preparePainter(m_painter, color);
    if (filled)
        m_painter.setBrush(qColorOf(color));
    m_painter.drawEllipse(*c, r, r);
}

} // namespace kg
