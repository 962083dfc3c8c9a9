#include "view/calibration_line.h"

#include "model/number_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace kg {

namespace {

// The label stands off the pointer, below and to the right, clear of its hot spot.
constexpr QPoint labelOffset{14, 14};
constexpr int labelPadding = 2;
constexpr int penSpread = 2;

QRect labelRect(const CalibrationLine& line, const QFontMetrics& metrics)
{
    const QSize text(metrics.horizontalAdvance(calibrationLineLabel(line)), metrics.height());
    return QRect(line.to.toPoint() + labelOffset, text).adjusted(0, 0, 2 * labelPadding, 2 * labelPadding);
}

} // namespace

QString calibrationLineLabel(const CalibrationLine& line)
{
    return QString::fromStdString(fixedText(line.imagePixels, 1)) + QStringLiteral(" px");
}

QRect calibrationLineArea(const CalibrationLine& line, const QFontMetrics& metrics)
{
    const QRect stroke = QRectF(line.from, line.to)
                             .normalized()
                             .toAlignedRect()
                             .adjusted(-penSpread, -penSpread, penSpread, penSpread);
    return stroke.united(labelRect(line, metrics).adjusted(-1, -1, 1, 1));
}

void paintCalibrationLine(QPainter& painter, const CalibrationLine& line)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(line.from, line.to);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawLine(line.from, line.to);

    const QRect label = labelRect(line, painter.fontMetrics());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(label.adjusted(0, 0, -1, -1));
    painter.drawText(label, Qt::AlignCenter, calibrationLineLabel(line));
    painter.restore();
}

} // namespace kg
