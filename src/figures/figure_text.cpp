#include "figures/figure_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <utility>

namespace kg {

namespace {

constexpr double mmPerPoint = 25.4 / 72.0;
// The size the text is laid out and drawn at, in units the painter is scaled down from.
constexpr int layoutPixels = 1000;

QFont layoutFont(bool bold)
{
    QFont font(QStringLiteral("sans-serif"));
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    // A pixel size is in the painter's units on every device, unlike a point size.
    font.setPixelSize(layoutPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFontMetricsF layoutMetrics(bool bold)
{
    return QFontMetricsF(layoutFont(bold));
}

} // namespace

FigureText::FigureText(QString text, double points, bool bold)
    : m_text(std::move(text)), m_mmPerUnit(points * mmPerPoint / layoutPixels), m_bold(bold)
{
}

double FigureText::width() const
{
    return layoutMetrics(m_bold).horizontalAdvance(m_text) * m_mmPerUnit;
}

double FigureText::height() const
{
    return layoutMetrics(m_bold).height() * m_mmPerUnit;
}

QRectF FigureText::box(Qt::Alignment anchor) const
{
    const QFontMetricsF metrics = layoutMetrics(m_bold);
    const double ascent = metrics.ascent() * m_mmPerUnit;
    const double w = width();
    const double h = height();
    double left = 0.0;
    if (anchor & Qt::AlignHCenter)
        left = -w / 2.0;
    else if (anchor & Qt::AlignRight)
        left = -w;
    double top = -ascent;
    if (anchor & Qt::AlignTop)
        top = 0.0;
    else if (anchor & Qt::AlignVCenter)
        top = -h / 2.0;
    else if (anchor & Qt::AlignBottom)
        top = -h;
    return {left, top, w, h};
}

void FigureText::draw(QPainter& painter, QPointF at, Qt::Alignment anchor) const
{
    const QRectF placed = box(anchor).translated(at);
    const double ascent = layoutMetrics(m_bold).ascent() * m_mmPerUnit;
    painter.save();
    painter.translate(placed.left(), placed.top() + ascent);
    painter.scale(m_mmPerUnit, m_mmPerUnit);
    painter.setFont(layoutFont(m_bold));
    painter.drawText(QPointF(0.0, 0.0), m_text);
    painter.restore();
}

} // namespace kg
