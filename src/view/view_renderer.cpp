#include "view/view_renderer.h"

#include "view/zoom.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace kg {

namespace {

constexpr QRgb opaque = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;

// The image pixel shown at view pixel `view`, or -1 beyond the picture.
int sourceIndex(int view, ZoomScale scale, int sourceLength)
{
    if (view < 0)
        return -1;
    const std::int64_t source = static_cast<std::int64_t>(view) * scale.down / scale.up;
    return source < sourceLength ? static_cast<int>(source) : -1;
}

// Palette entries a corrupt file leaves undefined show as black rather than reading past the table.
std::array<QRgb, 256> paletteOf(const QImage& bitmap)
{
    std::array<QRgb, 256> palette{};
    palette.fill(opaque);
    const QList<QRgb> table = bitmap.colorTable();
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 256); ++i)
        palette[static_cast<std::size_t>(i)] = table[i] | opaque;
    return palette;
}

void paintBitmap(QImage& target, QPoint origin, const QImage& bitmap, float zoomFactor)
{
    const bool indexed = bitmap.format() == QImage::Format_Indexed8;
    if (!indexed && bitmap.depth() != 32) {
        // The loader never hands over other layouts; one that slips through is converted, not misread.
        paintBitmap(target, origin, bitmap.convertToFormat(QImage::Format_RGB32), zoomFactor);
        return;
    }
    const ZoomScale scale = scaleOf(zoomFactor);
    const int width = target.width();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = sourceIndex(origin.x() + x, scale, bitmap.width());
    // The columns that show the picture form one stretch; those beside it are white.
    const auto shown = [](int column) { return column >= 0; };
    const int begin = static_cast<int>(std::find_if(columns.begin(), columns.end(), shown) - columns.begin());
    const int end =
        static_cast<int>(std::find_if_not(columns.begin() + begin, columns.end(), shown) - columns.begin());

    const std::array<QRgb, 256> palette = indexed ? paletteOf(bitmap) : std::array<QRgb, 256>{};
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
            if (indexed) {
                const uchar* in = bitmap.constScanLine(row);
                for (int x = begin; x < end; ++x)
                    out[x] = palette[in[columns[static_cast<std::size_t>(x)]]];
            } else {
                const auto* in = reinterpret_cast<const QRgb*>(bitmap.constScanLine(row));
                for (int x = begin; x < end; ++x)
                    out[x] = in[columns[static_cast<std::size_t>(x)]] | opaque;
            }
        }
        previousRow = row;
    }
}

} // namespace

void renderView(QImage& target, QPoint origin, const QImage& bitmap, float zoomFactor, const Canvas& canvas)
{
    if (canvas.showsBitmap() && !bitmap.isNull())
        paintBitmap(target, origin, bitmap, zoomFactor);
    else
        target.fill(white);
    canvas.paint(target, origin);
}

QImage renderPicture(const QImage& bitmap, const Canvas& canvas)
{
    QImage picture(bitmap.size(), QImage::Format_RGB32);
    renderView(picture, QPoint(0, 0), bitmap, 1.0f, canvas);
    return picture;
}

} // namespace kg
