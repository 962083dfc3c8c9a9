#include "analysis/grey_plane.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kg {

namespace {

std::uint8_t luminance(QRgb colour)
{
    return static_cast<std::uint8_t>((299 * qRed(colour) + 587 * qGreen(colour) + 114 * qBlue(colour) + 500) /
                                     1000);
}

// The 16-bit values between which all but one pixel in ten thousand lie, on each side.
std::pair<int, int> usedRange16(const QImage& image)
{
    std::vector<std::uint64_t> counts(65536);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[row[x]];
    }
    const auto total = static_cast<std::uint64_t>(image.width()) * image.height();
    const std::uint64_t stray = total / 10000;
    int low = 0;
    for (std::uint64_t seen = 0; low < 65535 && seen + counts[static_cast<std::size_t>(low)] <= stray; ++low)
        seen += counts[static_cast<std::size_t>(low)];
    int high = 65535;
    for (std::uint64_t seen = 0; high > low && seen + counts[static_cast<std::size_t>(high)] <= stray; --high)
        seen += counts[static_cast<std::size_t>(high)];
    return {low, std::max(high, low + 1)};
}

} // namespace

BytePlane greyPlane(const QImage& image)
{
    BytePlane grey(image.width(), image.height());
    switch (image.format()) {
    case QImage::Format_Indexed8: {
        std::array<std::uint8_t, 256> level{};
        const QList<QRgb> palette = image.colorTable();
        for (int i = 0; i < 256; ++i)
            level[static_cast<std::size_t>(i)] = luminance(i < palette.size() ? palette[i] : 0);
        for (int y = 0; y < image.height(); ++y) {
            const uchar* source = image.constScanLine(y);
            std::uint8_t* target = grey.row(y);
            for (int x = 0; x < image.width(); ++x)
                target[x] = level[source[x]];
        }
        break;
    }
    case QImage::Format_Grayscale8:
        for (int y = 0; y < image.height(); ++y)
            std::copy_n(image.constScanLine(y), image.width(), grey.row(y));
        break;
    case QImage::Format_Grayscale16: {
        const auto [low, high] = usedRange16(image);
        const double scale = 255.0 / (high - low);
        for (int y = 0; y < image.height(); ++y) {
            const auto* source = reinterpret_cast<const std::uint16_t*>(image.constScanLine(y));
            std::uint8_t* target = grey.row(y);
            for (int x = 0; x < image.width(); ++x)
                target[x] =
                    static_cast<std::uint8_t>(std::clamp(std::lround((source[x] - low) * scale), 0L, 255L));
        }
        break;
    }
    default: {
        const QImage colour = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < colour.height(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
            std::uint8_t* target = grey.row(y);
            for (int x = 0; x < colour.width(); ++x)
                target[x] = luminance(source[x]);
        }
    }
    }
    return grey;
}

} // namespace kg
