#include "figures/karyotype_idiogram_painting.h"

#include "figures/figure_text.h"

#include <QPainter>
#include <QPen>

namespace kg {

namespace {

constexpr double outlineMm = 0.2;
constexpr double markOutlineMm = 0.1;

QColor qColorOf(Color color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

QPen blackPen(double width)
{
    return QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

void paintKaryotypeIdiogram(QPainter& painter, const KaryotypeIdiogramLayout& layout)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const IdiogramRowLayout& row : layout.rows)
        for (const IdiogramBar& bar : row.bars)
            painter.drawPolygon(bar.outline);
    for (const IdiogramShape& shape : layout.shapes) {
        painter.setBrush(qColorOf(shape.color));
        painter.drawPolygon(shape.polygon);
    }
    painter.setPen(blackPen(outlineMm));
    painter.setBrush(Qt::NoBrush);
    for (const IdiogramRowLayout& row : layout.rows)
        for (const IdiogramBar& bar : row.bars)
            painter.drawPolygon(bar.outline);
    painter.setPen(blackPen(markOutlineMm));
    for (const IdiogramDot& dot : layout.dots) {
        painter.setBrush(qColorOf(dot.color));
        painter.drawEllipse(dot.centre, dot.radius, dot.radius);
    }
    for (const IdiogramSwatch& swatch : layout.swatches) {
        painter.setBrush(qColorOf(swatch.color));
        if (swatch.point)
            painter.drawEllipse(swatch.box.center(), swatch.box.height() / 2, swatch.box.height() / 2);
        else
            painter.drawRect(swatch.box);
    }
    painter.setPen(blackPen(outlineMm));
    painter.setBrush(Qt::NoBrush);
    for (const QLineF& line : layout.lines)
        painter.drawLine(line);
    painter.setPen(Qt::black);
    for (const IdiogramLabel& label : layout.labels)
        FigureText(label.text, label.points, label.bold).draw(painter, label.at, label.anchor);
    painter.restore();
}

void writeKaryotypeIdiogram(const std::string& path, FigureFormat format,
                            const KaryotypeIdiogramLayout& layout, double dpi, const std::string& title)
{
    writeFigure(
        path, format, layout.size, dpi,
        [&layout](QPainter& painter) { paintKaryotypeIdiogram(painter, layout); }, title);
}

} // namespace kg
