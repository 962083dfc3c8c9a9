#pragma once

#include "platform/surface.h"
#include "view/canvas_grid.h"
#include "view/parallel_bands.h"
#include "view/text_layouts.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace kg {

class PixelRaster;

struct TextStyle {
    std::string fontName; // empty: the application's default face
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    Color color = 0;
    bool operator==(const TextStyle&) const = default;
};

// One drawing operation of the display list: in view pixels as op() gives it.
struct CanvasOp {
    enum class Kind : std::uint8_t { Line, Circle, Text, Box };
    Kind kind = Kind::Line;
    PointF from; // a circle's centre, a text's or a box's top-left corner
    PointF to;   // a line's end, a box's bottom-right corner
    double radius = 0;
    Color color = 0;
    LineStyle style = LineStyle::Solid;
    bool operator==(const CanvasOp&) const = default;
};

struct CanvasText {
    std::string text;
    TextStyle style;
    // A filled box of this colour behind the text, a little beyond its line, so it reads on any image.
    std::optional<Color> box;
};

// The retained drawing of the image view as a display list: what the repaint replays
// and what tracing draws between repaints. Painting draws only the operations whose
// bounds reach into the painted area, in the order they were added. An operation with a
// position that is not a number is left out. Texts need a QGuiApplication.
//
// The marks are kept in image pixels, beneath everything else, and indexed by a grid in
// image pixels, so a new zoom places them anew instead of having them drawn again; the
// rest (texts, overlays, what tracing draws) is in view pixels at the zoom of the moment.
//
// What the screen shows is kept: the picture beneath and the operations over it, found
// through the grids over their bounds, are drawn into tiles of the view, and a repaint
// copies the tiles it needs. So a repaint costs what the screen shows, however many
// marks and however large the texts; an operation added later is drawn into the tiles
// kept. A large area is drawn in bands of rows at once, each with the picture beneath and
// the marks that reach into it; the rest follows over the whole, so every pixel sees the
// same operations in the same order. One thread at a time paints a canvas.
class Canvas : public Surface {
public:
    void line(PointF from, PointF to, Color color, LineStyle style) override;
    void circle(PointF centre, double radius, Color color) override;
    // Drawn transparently with the top-left corner of its first line at `topLeft`.
    void text(PointF topLeft, const std::string& text, const TextStyle& style,
              std::optional<Color> box = std::nullopt);
    // Filled: the pixels whose centres lie within the corners, the bottom-right one outside.
    void box(PointF topLeft, PointF bottomRight, Color color);

    // Operations in image pixels, beneath all others and added before any of them: a point
    // (x, y) shows at (x * zoom, y * zoom) worked out in single precision, as the marks'
    // positions are, at the zoom of setZoom; a circle's radius stays in view pixels.
    void imageLine(PointF from, PointF to, Color color, LineStyle style);
    void imageCircle(PointF centre, double radius, Color color);
    // From now on the image-pixel operations show at `zoomFactor`; every other operation,
    // placed at the zoom before, is dropped. The bitmap is shown unless `showsBitmap` is false.
    void setZoom(float zoomFactor, bool showsBitmap);
    // Names the image-pixel operations held: another number, never seen before in this
    // program, after each change of them.
    std::uint64_t imageLayer() const;

    // Empties the list; the bitmap is shown beneath the next drawing unless `showsBitmap` is false.
    void clear(bool showsBitmap);
    bool showsBitmap() const { return m_showsBitmap; }

    std::size_t size() const { return m_imageOps.size() + m_ops.size(); }
    // Operation `index` as it shows now, in view pixels.
    CanvasOp op(std::size_t index) const;
    std::vector<CanvasOp> ops() const;
    // The text of operation `index`, which must be a Kind::Text.
    const CanvasText& textAt(std::size_t index) const;
    // The area operation `index` can touch now, in view pixels, pen width included.
    QRectF bounds(std::size_t index) const;

    // Paints the operations that reach into `target` (32-bit RGB), whose pixel (0, 0)
    // shows point `origin` of a view whose pixels are `scale` x `scale` device pixels,
    // over what `target` holds: on a high-density screen lines stay one device pixel wide
    // and texts sharp.
    void paint(QImage& target, QPoint origin, int scale = 1) const;

    // What lies beneath the drawing: `paint` fills a tile of device pixels whose pixel
    // (0, 0) is device point `origin`. `key` names what it paints (the picture, its
    // display, the zoom); tiles kept beneath another key are drawn afresh.
    struct Background {
        std::function<void(QImage& tile, QPoint origin)> paint;
        std::array<std::int64_t, 4> key{};
    };
    // The whole of `target` as paint() over `background` shows it, from the tiles kept,
    // drawing those it does not have yet.
    void paintKept(QImage& target, QPoint origin, int scale, const Background& background) const;

private:
    // 256 x 256 device pixels of the picture and the drawing over it.
    struct Tile {
        QImage pixels;
        std::uint64_t used = 0;
    };

    struct PreparedText {
        std::size_t op = 0;
        CanvasText text;
        QString shown;
        QFont font;
        QPointF baseline;
        std::optional<QRectF> box;
    };

    // An image-pixel operation as drawing reads it, in a little over half a CanvasOp: every
    // repaint of a zoomed-out view walks very many of them. Its points are kept in single
    // precision, as placing them works.
    struct ImageOp {
        float fromX;
        float fromY;
        float toX;
        float toY;
        double radius;
        Color color;
        CanvasOp::Kind kind;
        bool dotted;
    };

    void add(const CanvasOp& op, const QRectF& bounds);
    void addImageOp(const CanvasOp& op, const CanvasBox& bounds);
    // Draws the new last operation into the tiles kept.
    void drawIntoTiles();
    const PreparedText& preparedText(std::size_t op) const;
    // An image-pixel point where it shows at the zoom.
    PointF placed(PointF point) const
    {
        return {static_cast<float>(point.x) * m_zoom, static_cast<float>(point.y) * m_zoom};
    }
    // An image-pixel operation where it shows at the zoom, as placed() has it.
    CanvasOp placedOp(const ImageOp& op) const
    {
        return {op.kind,
                {op.fromX * m_zoom, op.fromY * m_zoom},
                {op.toX * m_zoom, op.toY * m_zoom},
                op.radius,
                op.color,
                op.dotted ? LineStyle::Dotted : LineStyle::Solid};
    }
    // The view-pixel bounds of operation `index`, or nothing when it shows nowhere at this zoom.
    std::optional<CanvasBox> viewBounds(std::size_t index) const;
    // Brings the grids up to the operations added since; before finding, and not while
    // several threads find.
    void updateGrids() const;
    // Into `found`, in their order: the image-pixel operations, or the others, that may reach
    // into the device pixels `area` at `scale`. True for "all of them", with `found` empty.
    bool findImageOps(const CanvasBox& area, int scale, std::vector<std::uint32_t>& found) const;
    void findViewOps(const CanvasBox& area, int scale, std::vector<std::uint32_t>& found) const;
    // Draws the image-pixel operations `found` (or all of them), or the others, that reach
    // into `target`, whose pixel (0, 0) shows device point `origin` at `scale`, in their order.
    void drawImageOps(QImage& target, QPoint origin, int scale, const std::vector<std::uint32_t>& found,
                      bool all) const;
    void drawViewOps(QImage& target, QPoint origin, int scale, const std::vector<std::uint32_t>& found) const;
    // What `background` paints, if given, and every operation over it, into the whole of `target`.
    void paintOver(QImage& target, QPoint origin, int scale, const Background* background) const;
    void drawOp(QImage& target, QPoint origin, int scale, std::size_t index) const;
    // Operation `index` as `op` places it in view pixels; lines, circles and boxes through
    // `raster`, which writes into `target`.
    void drawPlaced(QImage& target, PixelRaster& raster, QPoint origin, int scale, const CanvasOp& op,
                    std::size_t index) const;
    void drawText(QPainter& painter, std::size_t index) const;
    // With no tile kept: the whole of `target` drawn straight, which costs less than the
    // tiles around it, and the tiles wholly inside it kept from it, as many as are kept at all.
    void paintAndKeep(QImage& target, QPoint origin, int scale, const Background& background) const;
    // The tiles go, their pixels kept for those that come next, as many as are kept at all.
    void dropTiles() const;
    // 256 x 256 device pixels to draw a tile into.
    QImage spareTile() const;
    // Tile (column, row) at m_tileScale, drawn over `background` when first asked for.
    const Tile& tileAt(int column, int row, const Background& background) const;

    // Operation i < m_imageOps.size() is image-pixel operation i, the others view-pixel
    // operation i - m_imageOps.size().
    std::vector<ImageOp> m_imageOps;
    std::vector<CanvasOp> m_ops;
    float m_zoom = 1.0f;
    mutable std::uint64_t m_imageLayer = 0; // 0 until asked for after a change
    // Kept apart from the operations so that culling walks small, dense arrays: the image
    // operations' shapes in image pixels (without what their pen reaches in view pixels),
    // and the others' bounds in view pixels.
    std::vector<CanvasBox> m_imageBounds;
    double m_imageReach = 0; // the farthest any image operation's pen reaches, view pixels
    std::vector<CanvasBox> m_viewBounds;
    std::vector<PreparedText> m_texts; // in the order of their operations
    TextLayouts m_textLayouts;         // kept across zooms and clears
    bool m_showsBitmap = true;
    // What painting keeps for the next time, so it changes under const.
    // Finer than a tile at the highest zoom, so a tile at the lowest one asks for little beyond itself.
    mutable CanvasGrid m_imageGrid{64};
    mutable CanvasGrid m_viewGrid;
    mutable std::unordered_map<std::uint64_t, Tile> m_tiles;
    mutable std::vector<QImage> m_spareTiles;
    mutable int m_tileScale = 1;
    mutable std::array<std::int64_t, 4> m_tileBackground{};
    mutable std::uint64_t m_paints = 0;
    mutable std::vector<std::uint32_t> m_found;
    mutable std::array<std::vector<std::uint32_t>, mostBands> m_bandFound;
};

// The font a text style stands for. Point sizes become pixels as on a 96-dpi screen, so
// the view and a copy written to a file agree whatever the display.
QFont fontOf(const TextStyle& style);

} // namespace kg
