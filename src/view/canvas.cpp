#include "view/canvas.h"

#include "view/pixel_raster.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace kg {

namespace {

// How far a one-pixel pen reaches beyond the mathematical shape, rounding included.
constexpr double penMargin = 1.0;
constexpr double textDpi = 96.0;

QRgb rgbOf(Color color)
{
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}

bool finite(PointF point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

} // namespace

QFont fontOf(const TextStyle& style)
{
    QFont font;
    if (!style.fontName.empty())
        font.setFamily(QString::fromStdString(style.fontName));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.pointSize * textDpi / 72.0))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethrough);
    return font;
}

void Canvas::line(PointF from, PointF to, Color color, LineStyle style)
{
    if (!finite(from) || !finite(to))
        return;
    const QRectF bounds = QRectF(QPointF(from.x, from.y), QPointF(to.x, to.y))
                              .normalized()
                              .adjusted(-penMargin, -penMargin, penMargin, penMargin);
    add({CanvasOp::Kind::Line, from, to, 0, color, style}, bounds);
}

void Canvas::circle(PointF centre, double radius, Color color)
{
    if (!finite(centre) || !std::isfinite(radius))
        return;
    const double reach = std::abs(radius) + penMargin;
    add({CanvasOp::Kind::Circle, centre, centre, radius, color, LineStyle::Solid},
        QRectF(centre.x - reach, centre.y - reach, 2 * reach, 2 * reach));
}

void Canvas::text(PointF topLeft, const std::string& text, const TextStyle& style)
{
    if (!finite(topLeft) || !std::isfinite(style.pointSize))
        return;
    PreparedText prepared{m_ops.size(), {text, style}, QString::fromStdString(text), fontOf(style), {}};
    const QFontMetricsF metrics(prepared.font);
    prepared.baseline = QPointF(topLeft.x, topLeft.y + metrics.ascent());
    // Italic overhang and the ink of some glyphs reach past the advance box.
    const double slack = metrics.height() / 2 + penMargin;
    const QRectF bounds =
        QRectF(topLeft.x, topLeft.y, metrics.horizontalAdvance(prepared.shown), metrics.height())
            .united(metrics.boundingRect(prepared.shown).translated(prepared.baseline))
            .adjusted(-slack, -slack, slack, slack);
    m_texts.push_back(std::move(prepared));
    add({CanvasOp::Kind::Text, topLeft, topLeft, 0, style.color, LineStyle::Solid}, bounds);
}

void Canvas::add(const CanvasOp& op, const QRectF& bounds)
{
    m_ops.push_back(op);
    m_bounds.push_back({bounds.left(), bounds.top(), bounds.right(), bounds.bottom()});
}

QRectF Canvas::bounds(std::size_t index) const
{
    const Bounds& b = m_bounds[index];
    return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom));
}

void Canvas::clear(bool showsBitmap)
{
    m_ops.clear();
    m_bounds.clear();
    m_texts.clear();
    m_showsBitmap = showsBitmap;
}

const CanvasText& Canvas::textAt(std::size_t index) const
{
    const auto found =
        std::lower_bound(m_texts.begin(), m_texts.end(), index,
                         [](const PreparedText& text, std::size_t op) { return text.op < op; });
    if (found == m_texts.end() || found->op != index)
        throw std::out_of_range("canvas operation is not a text");
    return found->text;
}

void Canvas::paint(QImage& target, QPoint origin) const
{
    const double left = origin.x();
    const double top = origin.y();
    const double right = left + target.width();
    const double bottom = top + target.height();
    // Text goes through a painter, lines and circles straight into the pixels; the painter
    // is open only across a run of texts so the two never write at the same time.
    std::optional<QPainter> painter;
    auto nextText = m_texts.begin();
    for (std::size_t i = 0; i < m_ops.size(); ++i) {
        const CanvasOp& op = m_ops[i];
        const bool isText = op.kind == CanvasOp::Kind::Text;
        const auto text = isText ? nextText++ : m_texts.end();
        const Bounds& b = m_bounds[i];
        if (b.right < left || b.left > right || b.bottom < top || b.top > bottom)
            continue;
        if (!isText)
            painter.reset();
        switch (op.kind) {
        case CanvasOp::Kind::Line:
            rasterLine(target, origin, op.from, op.to, rgbOf(op.color), op.style);
            break;
        case CanvasOp::Kind::Circle:
            rasterCircle(target, origin, op.from, op.radius, rgbOf(op.color));
            break;
        case CanvasOp::Kind::Text:
            if (!painter) {
                painter.emplace(&target);
                painter->translate(-origin);
            }
            painter->setFont(text->font);
            painter->setPen(QColor::fromRgb(rgbOf(op.color)));
            painter->drawText(text->baseline, text->shown);
            break;
        }
    }
}

} // namespace kg
