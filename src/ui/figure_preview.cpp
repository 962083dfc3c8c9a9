#include "ui/figure_preview.h"

#include <QPainter>
#include <cmath>

namespace kg {

FigurePreview::FigurePreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picFigure"));
}

void FigurePreview::showFigure(FigureSize size, std::function<void(QPainter&)> paint)
{
    m_size = size;
    m_paint = std::move(paint);
    resize(sizeHint());
    updateGeometry();
    update();
}

void FigurePreview::clearFigure()
{
    showFigure(FigureSize{0, 0}, {});
}

double FigurePreview::pixelsPerMm() const
{
    return logicalDpiX() / 25.4;
}

QSize FigurePreview::sizeHint() const
{
    return QSize(static_cast<int>(std::ceil(m_size.widthMm * pixelsPerMm())),
                 static_cast<int>(std::ceil(m_size.heightMm * pixelsPerMm())));
}

void FigurePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_paint)
        return;
    painter.scale(pixelsPerMm(), pixelsPerMm());
    m_paint(painter);
}

} // namespace kg
