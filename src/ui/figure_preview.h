#pragma once

#include "figures/figure_output.h"

#include <QWidget>
#include <functional>

namespace kg {

// A figure laid out in millimetres, shown at its size on paper at the screen's resolution.
class FigurePreview : public QWidget {
    Q_OBJECT
public:
    explicit FigurePreview(QWidget* parent);

    // `paint` draws in mm, as for writing the figure; it is kept until the next figure.
    void showFigure(FigureSize size, std::function<void(QPainter&)> paint);
    void clearFigure();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double pixelsPerMm() const;

    FigureSize m_size{0, 0};
    std::function<void(QPainter&)> m_paint;
};

} // namespace kg
