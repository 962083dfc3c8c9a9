#include "view/chromosome_highlight.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace kg {

namespace {

constexpr double bandWidth = 10;
constexpr double framePadding = 8;

QPolygonF zoomedPath(const ChromosomeHighlight& highlight, double zoom)
{
    QPolygonF points;
    for (const ImagePoint& point : highlight.path)
        points << QPointF(point.x * zoom, point.y * zoom);
    return points;
}

} // namespace

ChromosomeHighlight chromosomeHighlight(const MeasuringSet& set, int number)
{
    ChromosomeHighlight highlight;
    if (number <= 0)
        return highlight;
    for (int i = 1; i <= set.markCount(); ++i) {
        const Mark& mark = set.Marks[static_cast<std::size_t>(i)];
        if (mark.Chromosome == number)
            highlight.path.push_back({mark.X, mark.Y});
    }
    return highlight;
}

QRectF highlightArea(const ChromosomeHighlight& highlight, double zoom)
{
    if (highlight.path.empty())
        return {};
    const double spread = framePadding + 2;
    return zoomedPath(highlight, zoom).boundingRect().adjusted(-spread, -spread, spread, spread);
}

void paintChromosomeHighlight(QPainter& painter, const ChromosomeHighlight& highlight, double zoom)
{
    if (highlight.path.empty())
        return;
    const QPolygonF points = zoomedPath(highlight, zoom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 230, 0, 110), bandWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (points.size() == 1)
        painter.drawPoint(points.front());
    else
        painter.drawPolyline(points);
    const QRectF frame =
        points.boundingRect().adjusted(-framePadding, -framePadding, framePadding, framePadding);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawRect(frame);
    painter.restore();
}

} // namespace kg
