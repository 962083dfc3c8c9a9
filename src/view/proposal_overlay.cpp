#include "view/proposal_overlay.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kg {

namespace {

const QColor axisColor(120, 255, 0);
const QColor centromereColor(255, 212, 0);
const QColor underlay(0, 0, 0, 170);
constexpr double tipRadius = 4; // screen pixels
constexpr double shortestTick = 10;

QPointF onView(PointF point, double zoomFactor)
{
    return {point.x * zoomFactor, point.y * zoomFactor};
}

// The axis's direction at the point nearest `at`.
QPointF directionAt(const std::vector<PointF>& axis, PointF at)
{
    std::size_t nearest = 0;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
        const double d =
            std::hypot((axis[i].x + axis[i + 1].x) / 2 - at.x, (axis[i].y + axis[i + 1].y) / 2 - at.y);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const double dx = axis[nearest + 1].x - axis[nearest].x;
    const double dy = axis[nearest + 1].y - axis[nearest].y;
    const double length = std::hypot(dx, dy);
    return length > 0 ? QPointF(dx / length, dy / length) : QPointF(1, 0);
}

} // namespace

void paintProposalOverlay(QPainter& painter, const ProposalOverlay& overlay, double zoomFactor)
{
    if (overlay.axis.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);

    QPolygonF line;
    for (const PointF& point : overlay.axis)
        line << onView(point, zoomFactor);
    painter.setPen(QPen(underlay, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
    painter.setPen(QPen(axisColor, 2, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(line);

    for (const QPointF& tip : {line.front(), line.back()}) {
        painter.setPen(QPen(underlay, 4));
        painter.drawEllipse(tip, tipRadius, tipRadius);
        painter.setPen(QPen(axisColor, 2));
        painter.drawEllipse(tip, tipRadius, tipRadius);
    }

    if (overlay.centromere) {
        const QPointF along = directionAt(overlay.axis, *overlay.centromere);
        const QPointF across(-along.y(), along.x());
        const double half = std::max(overlay.width * zoomFactor, shortestTick) * 0.6;
        const QPointF centre = onView(*overlay.centromere, zoomFactor);
        const QLineF tick(centre - across * half, centre + across * half);
        painter.setPen(QPen(underlay, 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(tick);
        painter.setPen(QPen(centromereColor, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(tick);
    }
    painter.restore();
}

} // namespace kg
