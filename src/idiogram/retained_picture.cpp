#include "idiogram/retained_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kg {

namespace {

// Shapes far off the picture are still drawn as far as it shows them, but never make it
// grow past this, nor overflow the pixel arithmetic.
constexpr int largestSide = 16384;
constexpr double farthest = 1e6;

// Shapes are placed on whole pixels, so a bar ends on the pixel its length rounds to.
std::optional<QPoint> pixelOf(PointF point)
{
    if (std::isnan(point.x) || std::isnan(point.y))
        return std::nullopt;
    return QPoint(static_cast<int>(std::lround(std::clamp(point.x, -farthest, farthest))),
                  static_cast<int>(std::lround(std::clamp(point.y, -farthest, farthest))));
}

QColor qColorOf(Color color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

void preparePainter(QPainter& painter, Color color)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(qColorOf(color), 1));
    painter.setBrush(Qt::NoBrush);
}

} // namespace

RetainedPicture::RetainedPicture() : m_image(initialWidth, initialHeight, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
}

void RetainedPicture::line(PointF from, PointF to, Color color)
{
    m_pen = to;
    const std::optional<QPoint> a = pixelOf(from);
    const std::optional<QPoint> b = pixelOf(to);
    if (!a || !b)
        return;
    reach(std::max(a->x(), b->x()), std::max(a->y(), b->y()));
    QPainter painter(&m_image);
    preparePainter(painter, color);
    painter.drawLine(*a, *b);
}

void RetainedPicture::rectangle(PointF corner, PointF opposite, Color color)
{
    m_pen = opposite;
    const std::optional<QPoint> a = pixelOf(corner);
    const std::optional<QPoint> b = pixelOf(opposite);
    if (!a || !b)
        return;
    reach(std::max(a->x(), b->x()), std::max(a->y(), b->y()));
    QPainter painter(&m_image);
    preparePainter(painter, color);
    // Four sides through the corners' own pixels, which a flat box also gets right.
    const QPoint outline[] = {*a, QPoint(b->x(), a->y()), *b, QPoint(a->x(), b->y()), *a};
    painter.drawPolyline(outline, 5);
}

void RetainedPicture::circle(PointF centre, double radius, Color color)
{
    drawCircle(centre, radius, color, false);
}

void RetainedPicture::filledCircle(PointF centre, double radius, Color color)
{
    drawCircle(centre, radius, color, true);
}

void RetainedPicture::drawCircle(PointF centre, double radius, Color color, bool filled)
{
    m_pen = centre;
    const std::optional<QPoint> c = pixelOf(centre);
    if (!c || !std::isfinite(radius))
        return;
    const int r = static_cast<int>(std::lround(std::min(std::abs(radius), farthest)));
    reach(c->x() + r, c->y() + r);
    QPainter painter(&m_image);
    preparePainter(painter, color);
    if (filled)
        painter.setBrush(qColorOf(color));
    painter.drawEllipse(*c, r, r);
}

void RetainedPicture::reach(int right, int bottom)
{
    const int width = std::clamp(right + 1, m_image.width(), largestSide);
    const int height = std::clamp(bottom + 1, m_image.height(), largestSide);
    if (width == m_image.width() && height == m_image.height())
        return;
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(Qt::white);
    QPainter(&grown).drawImage(0, 0, m_image);
    m_image = std::move(grown);
}

} // namespace kg
