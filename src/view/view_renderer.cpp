#include "view/view_renderer.h"

#include "view/zoom.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

namespace kg {

namespace {

constexpr QRgb opaque = 0xFF000000;
// A larger area (a copy of the whole picture for a file) is drawn once, not kept.
constexpr std::int64_t largestKeptArea = std::int64_t{4096} * 4096;
constexpr QRgb white = 0xFFFFFFFF;

// The image pixel shown at view pixel `view`, or -1 beyond the picture.
int sourceIndex(int view, ZoomScale scale, int sourceLength)
{
    if (view < 0)
        return -1;
    const std::int64_t source = static_cast<std::int64_t>(view) * scale.down / scale.up;
    return source < sourceLength ? static_cast<int>(source) : -1;
}

// The screen colour of each 8-bit stored value of an indexed or grey image. Palette
// entries a corrupt file leaves undefined show as black rather than reading past the table.
std::array<QRgb, 256> colourTableOf(const QImage& bitmap, const DisplayLookup& display)
{
    const std::array<std::uint8_t, 256>& level = display.levels();
    std::array<QRgb, 256> colours{};
    if (bitmap.format() == QImage::Format_Grayscale8) {
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = qRgb(level[i], level[i], level[i]);
        return colours;
    }
    colours.fill(opaque);
    const QList<QRgb> table = bitmap.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i) {
        const QRgb entry = table[i];
        colours[static_cast<std::size_t>(i)] =
            qRgb(level[static_cast<std::size_t>(qRed(entry))], level[static_cast<std::size_t>(qGreen(entry))],
                 level[static_cast<std::size_t>(qBlue(entry))]);
    }
    return colours;
}

enum class Layout { Table8, Grey16, Colour32 };

std::optional<Layout> layoutOf(const QImage& bitmap)
{
    switch (bitmap.format()) {
    case QImage::Format_Indexed8:
    case QImage::Format_Grayscale8:
        return Layout::Table8;
    case QImage::Format_Grayscale16:
        return Layout::Grey16;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        return Layout::Colour32;
    default:
        return std::nullopt;
    }
}

// A stretch of target columns that all show image column `column`.
struct ColumnRun {
    int start;
    int length;
    int column;
};

// Writes target pixels [begin, end) of one row from image row `in`.
struct RowPainter {
    Layout layout;
    const std::vector<int>& columns;
    // When the zoom magnifies: the columns as stretches, so each image pixel is read once.
    const std::vector<ColumnRun>* runs = nullptr;
    std::array<QRgb, 256> table8{};
    const QRgb* grey16 = nullptr;
    const std::array<std::uint8_t, 256>* levels = nullptr; // colour images whose levels are not as stored

    template <typename ColourOf> void paintRow(QRgb* out, int begin, int end, ColourOf colourOf) const
    {
        if (runs) {
            for (const ColumnRun& run : *runs)
                std::fill_n(out + run.start, run.length, colourOf(run.column));
            return;
        }
        for (int x = begin; x < end; ++x)
            out[x] = colourOf(columns[static_cast<std::size_t>(x)]);
    }

    void paint(QRgb* out, const uchar* in, int begin, int end) const
    {
        switch (layout) {
        case Layout::Table8:
            paintRow(out, begin, end, [&](int column) { return table8[in[column]]; });
            break;
        case Layout::Grey16: {
            const auto* values = reinterpret_cast<const std::uint16_t*>(in);
            paintRow(out, begin, end, [&](int column) { return grey16[values[column]]; });
            break;
        }
        case Layout::Colour32: {
            const auto* colours = reinterpret_cast<const QRgb*>(in);
            if (!levels) {
                paintRow(out, begin, end, [&](int column) { return colours[column] | opaque; });
                break;
            }
            const std::array<std::uint8_t, 256>& level = *levels;
            paintRow(out, begin, end, [&](int column) {
                const QRgb colour = colours[column];
                return qRgb(level[static_cast<std::size_t>(qRed(colour))],
                            level[static_cast<std::size_t>(qGreen(colour))],
                            level[static_cast<std::size_t>(qBlue(colour))]);
            });
            break;
        }
        }
    }
};

std::vector<ColumnRun> runsOf(const std::vector<int>& columns, int begin, int end)
{
    std::vector<ColumnRun> runs;
    for (int x = begin; x < end;) {
        const int column = columns[static_cast<std::size_t>(x)];
        int next = x + 1;
        while (next < end && columns[static_cast<std::size_t>(next)] == column)
            ++next;
        runs.push_back({x, next - x, column});
        x = next;
    }
    return runs;
}

void paintBitmap(QImage& target, QPoint origin, const QImage& bitmap, const DisplayLookup& display,
                 ZoomScale scale)
{
    const std::optional<Layout> layout = layoutOf(bitmap);
    if (!layout) {
        // The loader never hands over other layouts; one that slips through is converted, not misread.
        paintBitmap(target, origin, bitmap.convertToFormat(QImage::Format_RGB32), display, scale);
        return;
    }
    // A lookup made for another image has no 16-bit table: such an image then shows as stored.
    if (*layout == Layout::Grey16 && display.grey16().empty()) {
        paintBitmap(target, origin, bitmap, DisplayLookup(bitmap, {0, 65535}), scale);
        return;
    }
    const int width = target.width();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = sourceIndex(origin.x() + x, scale, bitmap.width());
    // The columns that show the picture form one stretch; those beside it are white.
    const auto shown = [](int column) { return column >= 0; };
    const int begin = static_cast<int>(std::find_if(columns.begin(), columns.end(), shown) - columns.begin());
    const int end =
        static_cast<int>(std::find_if_not(columns.begin() + begin, columns.end(), shown) - columns.begin());

    const std::vector<ColumnRun> runs =
        scale.up > scale.down ? runsOf(columns, begin, end) : std::vector<ColumnRun>{};
    RowPainter painter{*layout, columns, scale.up > scale.down ? &runs : nullptr};
    if (*layout == Layout::Table8)
        painter.table8 = colourTableOf(bitmap, display);
    else if (*layout == Layout::Grey16)
        painter.grey16 = display.grey16().data();
    else if (!display.identity())
        painter.levels = &display.levels();

    int previousRow = -1;
    for (int y = 0; y < target.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const int row = sourceIndex(origin.y() + y, scale, bitmap.height());
        if (row < 0) {
            std::fill(out, out + width, white);
        } else if (row == previousRow) {
            std::memcpy(out, target.constScanLine(y - 1), static_cast<std::size_t>(width) * sizeof(QRgb));
        } else {
            std::fill(out, out + begin, white);
            std::fill(out + end, out + width, white);
            painter.paint(out, bitmap.constScanLine(row), begin, end);
        }
        previousRow = row;
    }
}

} // namespace

void renderView(QImage& target, QPoint origin, const QImage& bitmap, const DisplayLookup& display,
                float zoomFactor, const Canvas& canvas, int deviceScale)
{
    deviceScale = std::max(1, deviceScale);
    // Device pixels per image pixel, as a ratio kept in lowest terms.
    ZoomScale scale = scaleOf(zoomFactor);
    scale.up *= deviceScale;
    const int common = std::gcd(scale.up, scale.down);
    scale = {scale.up / common, scale.down / common};
    const bool showsBitmap = canvas.showsBitmap() && !bitmap.isNull();
    const auto beneath = [&](QImage& into, QPoint at) {
        if (showsBitmap)
            paintBitmap(into, at, bitmap, display, scale);
        else
            into.fill(white);
    };
    if (static_cast<std::int64_t>(target.width()) * target.height() > largestKeptArea) {
        beneath(target, origin);
        canvas.paint(target, origin, deviceScale);
        return;
    }
    const std::int64_t shown = showsBitmap ? bitmap.cacheKey() : -1;
    canvas.paintKept(target, origin, deviceScale,
                     {beneath,
                      {shown, static_cast<std::int64_t>(display.version()),
                       static_cast<std::int64_t>(scale.up) << 32 | scale.down, deviceScale}});
}

QImage renderPicture(const QImage& bitmap, const DisplayLookup& display, const Canvas& canvas)
{
    QImage picture(bitmap.size(), QImage::Format_RGB32);
    renderView(picture, QPoint(0, 0), bitmap, display, 1.0f, canvas);
    return picture;
}

} // namespace kg
