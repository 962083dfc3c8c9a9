#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

namespace kg {

// The line a calibration shows while it waits for its second end: from the first end to
// the pointer, in view pixels, labelled beside the pointer with its length in image pixels.
// It is drawn over the view only, never into the picture.
struct CalibrationLine {
    QPointF from;
    QPointF to;
    double imagePixels = 0;
};

QString calibrationLineLabel(const CalibrationLine& line);

// Everything the line and its label cover, for the repaint when they move.
QRect calibrationLineArea(const CalibrationLine& line, const QFontMetrics& metrics);

// Black dashes on white, so that the line shows on a dark and a bright image alike.
void paintCalibrationLine(QPainter& painter, const CalibrationLine& line);

} // namespace kg
