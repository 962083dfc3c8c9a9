#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <Qt>

class QPainter;

namespace kg {

// Text at a size in typographic points on a painter whose unit is one millimetre. A QFont's size
// passes through the device's dpi and, at the few units a millimetre painter gives a letter, through
// whole-pixel font sizes; here the text is laid out once at a large size and scaled to its points, so
// 8 pt is 8 pt on paper, with the same width, in every format and at every scale.
class FigureText {
public:
    FigureText(QString text, double points, bool bold = false);

    // Where the text's box (its advance and the font's ascent and descent) lies when its anchor is at
    // the origin, in mm.
    QRectF box(Qt::Alignment anchor) const;
    double width() const;
    double height() const;

    // Draws it with the point of its box named by `anchor` (left, centre or right; top, centre,
    // baseline or bottom) at `at`, in the painter's pen colour.
    void draw(QPainter& painter, QPointF at, Qt::Alignment anchor) const;

private:
    QString m_text;
    double m_mmPerUnit;
    bool m_bold;
};

} // namespace kg
