#include "idiogram/retained_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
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

// The room along one side: what there is while it suffices, else twice as much (at least
// what is needed, at most the largest side).
int roomFor(int needed, int room)
{
    if (needed <= room)
        return room;
    return std::min(largestSide, std::max(needed, 2 * room));
}

} // namespace

RetainedPicture::RetainedPicture()
    : m_room(initialWidth, initialHeight, QImage::Format_RGB32), m_extent(initialWidth, initialHeight)
{
    m_room.fill(Qt::white);
}

const QImage& RetainedPicture::image() const
{
    if (!m_imageCurrent) {
        m_image = m_room.size() == m_extent ? m_room : m_room.copy(QRect(QPoint(0, 0), m_extent));
        m_imageCurrent = true;
    }
    return m_image;
}

void RetainedPicture::prepare(QPainter& painter, Color color) const
{
    painter.setClipRect(QRect(QPoint(0, 0), m_extent));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(qColorOf(color), 1));
    painter.setBrush(Qt::NoBrush);
}

void RetainedPicture::line(PointF from, PointF to, Color color)
{
    m_pen = to;
    const std::optional<QPoint> a = pixelOf(from);
    const std::optional<QPoint> b = pixelOf(to);
    if (!a || !b)
        return;
    reach(std::max(a->x(), b->x()), std::max(a->y(), b->y()));
    QPainter painter(&m_room);
    prepare(painter, color);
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
    QPainter painter(&m_room);
    prepare(painter, color);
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
    QPainter painter(&m_room);
    prepare(painter, color);
    if (filled)
        painter.setBrush(qColorOf(color));
    painter.drawEllipse(*c, r, r);
}

void RetainedPicture::reach(int right, int bottom)
{
    m_imageCurrent = false;
    const QSize extent(std::clamp(right + 1, m_extent.width(), largestSide),
                       std::clamp(bottom + 1, m_extent.height(), largestSide));
    m_extent = extent;
    if (extent.width() <= m_room.width() && extent.height() <= m_room.height())
        return;
    QImage grown(roomFor(extent.width(), m_room.width()), roomFor(extent.height(), m_room.height()),
                 QImage::Format_RGB32);
    // Each pixel written once: the old rows copied and made white beyond, the new ones white.
    const int oldWidth = m_room.width();
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < grown.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grown.scanLine(y));
        int whiteFrom = 0;
        if (y < m_room.height()) {
            std::memcpy(row, m_room.constScanLine(y), static_cast<std::size_t>(oldWidth) * sizeof(QRgb));
            whiteFrom = oldWidth;
        }
        std::fill(row + whiteFrom, row + grown.width(), white);
    }
    m_room = std::move(grown);
}

} // namespace kg
