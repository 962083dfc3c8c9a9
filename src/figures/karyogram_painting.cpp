#include "figures/karyogram_painting.h"

#include "figures/figure_text.h"

#include <QPainter>

namespace kg {

namespace {

void paintText(QPainter& painter, const KaryogramText& text, double points, double mmPerPixel, bool centred)
{
    const QPointF anchor = centred ? text.box.center() : QPointF(text.box.left(), text.box.center().y());
    FigureText(QString::fromStdString(text.text), points)
        .draw(painter, anchor * mmPerPixel, (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace

void paintKaryogram(QPainter& painter, const KaryogramLayout& layout, double mmPerPixel)
{
    painter.save();
    painter.scale(mmPerPixel, mmPerPixel);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // A PDF would otherwise keep the strips as JPEG, which blurs the bands.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.fillRect(QRectF(QPointF(0, 0), layout.size), Qt::white);
    for (const PlacedStrip& strip : layout.strips)
        painter.drawImage(strip.topLeft, strip.picture);
    // Square ends at the bar's two points: the bar is exactly its length.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, layout.scaleBarThickness, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(layout.scaleBar);
    painter.restore();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    const double points = karyogramTextPoints(layout.textSize, mmPerPixel);
    for (const KaryogramText& label : layout.labels)
        paintText(painter, label, points, mmPerPixel, true);
    paintText(painter, layout.caption, points, mmPerPixel, false);
    paintText(painter, layout.scaleBarLabel, points, mmPerPixel, true);
    painter.restore();
}

} // namespace kg
