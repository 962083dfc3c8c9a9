#include "view/canvas.h"

#include "view/parallel_bands.h"
#include "view/pixel_raster.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace kg {

namespace {

// How far a one-pixel pen reaches beyond the mathematical shape, rounding included.
constexpr double penMargin = 1.0;
constexpr double textDpi = 96.0;
// How far a text's box reaches beyond its advance and its line.
constexpr double boxMarginX = 3.0;
constexpr double boxMarginY = 1.0;

constexpr int tileSide = 256;
// Enough tiles for a large screen twice over; beyond, those used longest ago go.
constexpr std::size_t mostTiles = 96;

int tileOf(int coordinate)
{
    return coordinate >= 0 ? coordinate / tileSide : -((-coordinate + tileSide - 1) / tileSide);
}

std::uint64_t tileKey(int column, int row)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(row)) << 32 |
           static_cast<std::uint32_t>(column);
}

CanvasBox scaled(const CanvasBox& box, double scale)
{
    return {box.left * scale, box.top * scale, box.right * scale, box.bottom * scale};
}

bool overlaps(const CanvasBox& box, double left, double top, double right, double bottom)
{
    return !(box.right < left || box.left > right || box.bottom < top || box.top > bottom);
}

QRgb rgbOf(Color color)
{
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}

bool finite(PointF point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// How far an operation's pen reaches beyond its points, in view pixels.
double reachOf(CanvasOp::Kind kind, double radius)
{
    return kind == CanvasOp::Kind::Circle ? std::abs(radius) + penMargin : penMargin;
}

std::uint64_t newImageLayer()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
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

void Canvas::text(PointF topLeft, const std::string& text, const TextStyle& style, std::optional<Color> box)
{
    if (!finite(topLeft) || !std::isfinite(style.pointSize))
        return;
    const TextLayout& layout = m_textLayouts.layoutOf(text, style);
    PreparedText prepared{size(), {text, style, box}, layout.shown, layout.font, {}, {}};
    prepared.baseline = QPointF(topLeft.x, topLeft.y + layout.ascent);
    // Italic overhang and the ink of some glyphs reach past the advance box.
    const double slack = layout.line.height() / 2 + penMargin;
    const QRectF line(QPointF(topLeft.x, topLeft.y), layout.line);
    QRectF bounds =
        line.united(layout.ink.translated(prepared.baseline)).adjusted(-slack, -slack, slack, slack);
    if (box) {
        prepared.box = line.adjusted(-boxMarginX, -boxMarginY, boxMarginX, boxMarginY);
        bounds = bounds.united(*prepared.box);
    }
    m_texts.push_back(std::move(prepared));
    add({CanvasOp::Kind::Text, topLeft, topLeft, 0, style.color, LineStyle::Solid}, bounds);
}

void Canvas::box(PointF topLeft, PointF bottomRight, Color color)
{
    if (!finite(topLeft) || !finite(bottomRight))
        return;
    const QRectF bounds = QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y))
                              .normalized()
                              .adjusted(-penMargin, -penMargin, penMargin, penMargin);
    add({CanvasOp::Kind::Box, topLeft, bottomRight, 0, color, LineStyle::Solid}, bounds);
}

void Canvas::imageLine(PointF from, PointF to, Color color, LineStyle style)
{
    if (!finite(from) || !finite(to))
        return;
    addImageOp(
        {CanvasOp::Kind::Line, from, to, 0, color, style},
        {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)});
}

void Canvas::imageCircle(PointF centre, double radius, Color color)
{
    if (!finite(centre) || !std::isfinite(radius))
        return;
    addImageOp({CanvasOp::Kind::Circle, centre, centre, radius, color, LineStyle::Solid},
               {centre.x, centre.y, centre.x, centre.y});
}

void Canvas::addImageOp(const CanvasOp& op, const CanvasBox& bounds)
{
    if (!m_ops.empty())
        throw std::logic_error("image-pixel operations come before all others");
    m_imageOps.push_back({static_cast<float>(op.from.x), static_cast<float>(op.from.y),
                          static_cast<float>(op.to.x), static_cast<float>(op.to.y), op.radius, op.color,
                          op.kind, op.style == LineStyle::Dotted});
    m_imageBounds.push_back(bounds);
    m_imageReach = std::max(m_imageReach, reachOf(op.kind, op.radius));
    m_imageLayer = 0;
    drawIntoTiles();
}

void Canvas::add(const CanvasOp& op, const QRectF& bounds)
{
    m_ops.push_back(op);
    m_viewBounds.push_back({bounds.left(), bounds.top(), bounds.right(), bounds.bottom()});
    drawIntoTiles();
}

void Canvas::drawIntoTiles()
{
    // The tiles kept take the operation on top of what they show.
    const std::size_t index = size() - 1;
    const std::optional<CanvasBox> bounds = viewBounds(index);
    if (!bounds)
        return;
    const CanvasBox device = scaled(*bounds, m_tileScale);
    for (auto& [key, tile] : m_tiles) {
        const QPoint tileOrigin(static_cast<int>(static_cast<std::uint32_t>(key)) * tileSide,
                                static_cast<int>(static_cast<std::uint32_t>(key >> 32)) * tileSide);
        if (!overlaps(device, tileOrigin.x(), tileOrigin.y(), tileOrigin.x() + tileSide,
                      tileOrigin.y() + tileSide))
            continue;
        drawOp(tile.pixels, tileOrigin, m_tileScale, index);
    }
}

std::uint64_t Canvas::imageLayer() const
{
    if (m_imageLayer == 0)
        m_imageLayer = newImageLayer();
    return m_imageLayer;
}

CanvasOp Canvas::op(std::size_t index) const
{
    if (index < m_imageOps.size())
        return placedOp(m_imageOps[index]);
    return m_ops[index - m_imageOps.size()];
}

std::vector<CanvasOp> Canvas::ops() const
{
    std::vector<CanvasOp> ops;
    ops.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        ops.push_back(op(i));
    return ops;
}

std::optional<CanvasBox> Canvas::viewBounds(std::size_t index) const
{
    if (index >= m_imageOps.size())
        return m_viewBounds[index - m_imageOps.size()];
    const CanvasBox& shape = m_imageBounds[index];
    const PointF topLeft = placed({shape.left, shape.top});
    const PointF bottomRight = placed({shape.right, shape.bottom});
    // A position that the zoom takes beyond any number shows nowhere.
    if (!finite(topLeft) || !finite(bottomRight))
        return std::nullopt;
    const double reach = reachOf(m_imageOps[index].kind, m_imageOps[index].radius);
    return CanvasBox{topLeft.x - reach, topLeft.y - reach, bottomRight.x + reach, bottomRight.y + reach};
}

QRectF Canvas::bounds(std::size_t index) const
{
    const std::optional<CanvasBox> b = viewBounds(index);
    if (!b)
        return {};
    return QRectF(QPointF(b->left, b->top), QPointF(b->right, b->bottom));
}

void Canvas::setZoom(float zoomFactor, bool showsBitmap)
{
    m_ops.clear();
    m_viewBounds.clear();
    m_texts.clear();
    m_viewGrid.clear();
    dropTiles();
    m_zoom = zoomFactor;
    m_showsBitmap = showsBitmap;
}

void Canvas::clear(bool showsBitmap)
{
    m_imageOps.clear();
    m_imageBounds.clear();
    m_imageReach = 0;
    m_imageGrid.clear();
    m_imageLayer = 0;
    setZoom(m_zoom, showsBitmap);
}

const Canvas::PreparedText& Canvas::preparedText(std::size_t op) const
{
    const auto found =
        std::lower_bound(m_texts.begin(), m_texts.end(), op,
                         [](const PreparedText& text, std::size_t index) { return text.op < index; });
    if (found == m_texts.end() || found->op != op)
        throw std::out_of_range("canvas operation is not a text");
    return *found;
}

const CanvasText& Canvas::textAt(std::size_t index) const
{
    return preparedText(index).text;
}

void Canvas::drawText(QPainter& painter, std::size_t index) const
{
    const PreparedText& text = preparedText(index);
    if (text.box)
        painter.fillRect(*text.box, QColor::fromRgb(rgbOf(*text.text.box)));
    painter.setFont(text.font);
    painter.setPen(QColor::fromRgb(rgbOf(m_ops[index - m_imageOps.size()].color)));
    painter.drawText(text.baseline, text.shown);
}

void Canvas::drawOp(QImage& target, QPoint origin, int scale, std::size_t index) const
{
    PixelRaster raster(target, origin);
    drawPlaced(target, raster, origin, scale, op(index), index);
}

void Canvas::drawPlaced(QImage& target, PixelRaster& raster, QPoint origin, int scale, const CanvasOp& op,
                        std::size_t index) const
{
    const auto device = [scale](PointF point) { return PointF{point.x * scale, point.y * scale}; };
    switch (op.kind) {
    case CanvasOp::Kind::Line:
        raster.line(device(op.from), device(op.to), rgbOf(op.color), op.style);
        break;
    case CanvasOp::Kind::Circle:
        raster.circle(device(op.from), op.radius * scale, rgbOf(op.color));
        break;
    case CanvasOp::Kind::Box:
        raster.box(device(op.from), device(op.to), rgbOf(op.color));
        break;
    case CanvasOp::Kind::Text: {
        QPainter painter(&target);
        painter.translate(-origin);
        painter.scale(scale, scale);
        drawText(painter, index);
        break;
    }
    }
}

void Canvas::updateGrids() const
{
    if (!m_imageOps.empty())
        m_imageGrid.update(m_imageBounds);
    if (!m_ops.empty())
        m_viewGrid.update(m_viewBounds);
}

bool Canvas::findImageOps(const CanvasBox& area, int scale, std::vector<std::uint32_t>& found) const
{
    found.clear();
    if (m_imageOps.empty() || !(m_zoom > 0))
        return false;
    // In image pixels, widened by as far as a pen reaches and what rounding to the zoom may move a point.
    const double toImage = 1.0 / (scale * static_cast<double>(m_zoom));
    const double margin = (m_imageReach + 1) / m_zoom + 1;
    const CanvasBox imageArea{area.left * toImage - margin, area.top * toImage - margin,
                              area.right * toImage + margin, area.bottom * toImage + margin};
    return m_imageGrid.query(m_imageBounds, imageArea, found);
}

void Canvas::findViewOps(const CanvasBox& area, int scale, std::vector<std::uint32_t>& found) const
{
    found.clear();
    if (m_ops.empty())
        return;
    if (m_viewGrid.query(m_viewBounds, scaled(area, 1.0 / scale), found)) {
        found.resize(m_ops.size());
        std::iota(found.begin(), found.end(), std::uint32_t{0});
    }
}

void Canvas::drawImageOps(QImage& target, QPoint origin, int scale, const std::vector<std::uint32_t>& found,
                          bool all) const
{
    PixelRaster raster(target, origin);
    // There may be very many, most of them a few pixels: placed as placedOp() has it and
    // handed straight to the raster, which leaves out those beyond the target.
    const auto draw = [&](const ImageOp& op) {
        const float fromX = op.fromX * m_zoom;
        const float fromY = op.fromY * m_zoom;
        if (!std::isfinite(fromX) || !std::isfinite(fromY))
            return;
        const PointF from{static_cast<double>(fromX) * scale, static_cast<double>(fromY) * scale};
        if (op.kind == CanvasOp::Kind::Circle) {
            raster.circle(from, op.radius * scale, rgbOf(op.color));
            return;
        }
        const float toX = op.toX * m_zoom;
        const float toY = op.toY * m_zoom;
        if (!std::isfinite(toX) || !std::isfinite(toY))
            return;
        raster.line(from, {static_cast<double>(toX) * scale, static_cast<double>(toY) * scale},
                    rgbOf(op.color), op.dotted ? LineStyle::Dotted : LineStyle::Solid);
    };
    if (all) {
        for (const ImageOp& op : m_imageOps)
            draw(op);
        return;
    }
    for (const std::uint32_t i : found)
        draw(m_imageOps[i]);
}

void Canvas::drawViewOps(QImage& target, QPoint origin, int scale,
                         const std::vector<std::uint32_t>& found) const
{
    const double left = origin.x();
    const double top = origin.y();
    const double right = left + target.width();
    const double bottom = top + target.height();
    // Text goes through a painter, lines and circles straight into the pixels; the painter
    // is open only across a run of texts so the two never write at the same time.
    std::optional<QPainter> painter;
    PixelRaster raster(target, origin);
    const std::size_t first = m_imageOps.size();
    for (const std::uint32_t i : found) {
        if (!overlaps(scaled(m_viewBounds[i], scale), left, top, right, bottom))
            continue;
        if (m_ops[i].kind != CanvasOp::Kind::Text) {
            painter.reset();
            drawPlaced(target, raster, origin, scale, m_ops[i], first + i);
            continue;
        }
        if (!painter) {
            painter.emplace(&target);
            painter->translate(-origin);
            painter->scale(scale, scale);
        }
        drawText(*painter, first + i);
    }
}

void Canvas::paintOver(QImage& target, QPoint origin, int scale, const Background* background) const
{
    updateGrids();
    const auto area = [](QPoint at, QSize size) {
        return CanvasBox{static_cast<double>(at.x()), static_cast<double>(at.y()),
                         static_cast<double>(at.x() + size.width()),
                         static_cast<double>(at.y() + size.height())};
    };
    // The picture beneath and the image-pixel operations in bands of rows at once: each band
    // draws every operation that reaches into it, in order, so they join without a seam.
    uchar* const bits = target.bits();
    const qsizetype bytesPerLine = target.bytesPerLine();
    forBands(target.height(), target.width(), [&](int band, int firstRow, int lastRow) {
        QImage rows(bits + firstRow * bytesPerLine, target.width(), lastRow - firstRow, bytesPerLine,
                    QImage::Format_RGB32);
        const QPoint rowsOrigin = origin + QPoint(0, firstRow);
        if (background)
            background->paint(rows, rowsOrigin);
        std::vector<std::uint32_t>& found = m_bandFound[static_cast<std::size_t>(band)];
        const bool all = findImageOps(area(rowsOrigin, rows.size()), scale, found);
        drawImageOps(rows, rowsOrigin, scale, found, all);
    });
    // The rest over them, in order, on the whole: texts are laid out across bands.
    findViewOps(area(origin, target.size()), scale, m_found);
    drawViewOps(target, origin, scale, m_found);
}

const Canvas::Tile& Canvas::tileAt(int column, int row, const Background& background) const
{
    const auto [found, added] = m_tiles.try_emplace(tileKey(column, row));
    Tile& tile = found->second;
    tile.used = m_paints;
    if (!added)
        return tile;
    tile.pixels = spareTile();
    paintOver(tile.pixels, QPoint(column * tileSide, row * tileSide), m_tileScale, &background);
    return tile;
}

void Canvas::paint(QImage& target, QPoint origin, int scale) const
{
    if (target.isNull() || size() == 0)
        return;
    paintOver(target, origin, std::max(1, scale), nullptr);
}

void Canvas::paintAndKeep(QImage& target, QPoint origin, int scale, const Background& background) const
{
    paintOver(target, origin, scale, &background);
    // The whole tiles inside, copied a band of rows at a time as they were drawn.
    struct Kept {
        uchar* bits;
        QPoint at; // the tile's top-left corner in `target`
    };
    std::vector<Kept> kept;
    const QRect wanted(origin, target.size());
    for (int row = tileOf(wanted.top() + tileSide - 1); (row + 1) * tileSide - 1 <= wanted.bottom(); ++row) {
        for (int column = tileOf(wanted.left() + tileSide - 1);
             (column + 1) * tileSide - 1 <= wanted.right() && m_tiles.size() < mostTiles; ++column) {
            Tile& tile = m_tiles[tileKey(column, row)];
            tile.used = m_paints;
            tile.pixels = spareTile();
            kept.push_back({tile.pixels.bits(), QPoint(column * tileSide, row * tileSide) - origin});
        }
    }
    const uchar* const from = target.constBits();
    const qsizetype bytesPerLine = target.bytesPerLine();
    const std::size_t tileRow = static_cast<std::size_t>(tileSide) * sizeof(QRgb);
    forBands(target.height(), target.width(), [&](int, int firstRow, int lastRow) {
        for (const Kept& tile : kept) {
            for (int y = std::max(firstRow, tile.at.y()); y < std::min(lastRow, tile.at.y() + tileSide); ++y)
                std::memcpy(tile.bits + static_cast<std::size_t>(y - tile.at.y()) * tileRow,
                            from + y * bytesPerLine + static_cast<qsizetype>(tile.at.x()) * 4, tileRow);
        }
    });
}

void Canvas::dropTiles() const
{
    for (auto& [key, tile] : m_tiles) {
        if (m_spareTiles.size() < mostTiles)
            m_spareTiles.push_back(std::move(tile.pixels));
    }
    m_tiles.clear();
}

QImage Canvas::spareTile() const
{
    if (m_spareTiles.empty())
        return QImage(tileSide, tileSide, QImage::Format_RGB32);
    QImage tile = std::move(m_spareTiles.back());
    m_spareTiles.pop_back();
    return tile;
}

void Canvas::paintKept(QImage& target, QPoint origin, int scale, const Background& background) const
{
    if (target.isNull())
        return;
    scale = std::max(1, scale);
    if (scale != m_tileScale || background.key != m_tileBackground) {
        dropTiles();
        m_tileScale = scale;
        m_tileBackground = background.key;
    }
    ++m_paints;
    const QRect wanted(origin, target.size());
    if (m_tiles.empty()) {
        paintAndKeep(target, origin, scale, background);
        return;
    }
    for (int row = tileOf(wanted.top()); row <= tileOf(wanted.bottom()); ++row) {
        for (int column = tileOf(wanted.left()); column <= tileOf(wanted.right()); ++column) {
            const QPoint tileOrigin(column * tileSide, row * tileSide);
            const QImage& pixels = tileAt(column, row, background).pixels;
            const QRect shown = QRect(tileOrigin, pixels.size()).intersected(wanted);
            const std::size_t bytes = static_cast<std::size_t>(shown.width()) * sizeof(QRgb);
            for (int y = shown.top(); y <= shown.bottom(); ++y)
                std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(y - origin.y())) +
                                (shown.left() - origin.x()),
                            reinterpret_cast<const QRgb*>(pixels.constScanLine(y - tileOrigin.y())) +
                                (shown.left() - tileOrigin.x()),
                            bytes);
        }
    }
    // Those this repaint did not use, oldest first, make room.
    while (m_tiles.size() > mostTiles) {
        const auto oldest =
            std::min_element(m_tiles.begin(), m_tiles.end(),
                             [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        if (oldest->second.used == m_paints)
            break;
        m_spareTiles.push_back(std::move(oldest->second.pixels));
        m_tiles.erase(oldest);
    }
}

} // namespace kg
