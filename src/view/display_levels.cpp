#include "view/display_levels.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace kg {

namespace {

constexpr int greyLevels = 256;

bool isGrey16(const QImage& image)
{
    return image.format() == QImage::Format_Grayscale16;
}

// Counts of every stored value: 65536 for 16-bit grey, 256 for everything else.
std::vector<std::uint64_t> valueCounts(const QImage& image)
{
    const int width = image.width();
    if (isGrey16(image)) {
        std::vector<std::uint64_t> counts(65536);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint16_t*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                ++counts[row[x]];
        }
        return counts;
    }
    std::vector<std::uint64_t> counts(greyLevels);
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Grayscale8) {
        std::array<std::uint64_t, greyLevels> indices{};
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < width; ++x)
                ++indices[row[x]];
        }
        if (image.format() == QImage::Format_Grayscale8)
            return {indices.begin(), indices.end()};
        const QList<QRgb> palette = image.colorTable();
        for (int i = 0; i < greyLevels; ++i) {
            if (indices[static_cast<std::size_t>(i)] == 0)
                continue;
            // An index past a short palette shows black, as the renderer draws it.
            const QRgb colour = i < palette.size() ? palette[i] : 0;
            for (const int channel : {qRed(colour), qGreen(colour), qBlue(colour)})
                counts[static_cast<std::size_t>(channel)] += indices[static_cast<std::size_t>(i)];
        }
        return counts;
    }
    const QImage colour = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < colour.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            ++counts[static_cast<std::size_t>(qRed(row[x]))];
            ++counts[static_cast<std::size_t>(qGreen(row[x]))];
            ++counts[static_cast<std::size_t>(qBlue(row[x]))];
        }
    }
    return counts;
}

// The screen level of `value` under `range`, rounded, black below and white above.
int screenLevel(int value, DisplayRange range)
{
    if (value <= range.minimum)
        return 0;
    if (value >= range.maximum)
        return 255;
    const double share = static_cast<double>(value - range.minimum) / (range.maximum - range.minimum);
    return static_cast<int>(std::lround(share * 255.0));
}

std::uint64_t nextVersion()
{
    static std::atomic<std::uint64_t> made{0};
    return ++made;
}

} // namespace

ImageLevels levelsOf(const QImage& image)
{
    ImageLevels levels;
    levels.depthMaximum = isGrey16(image) ? 65535 : 255;
    const std::vector<std::uint64_t> counts = valueCounts(image);
    const auto used = [](std::uint64_t count) { return count != 0; };
    const auto first = std::find_if(counts.begin(), counts.end(), used);
    if (first == counts.end())
        return levels; // an empty image: nothing to stretch
    levels.minimum = static_cast<int>(first - counts.begin());
    levels.maximum = static_cast<int>(counts.rend() - std::find_if(counts.rbegin(), counts.rend(), used)) - 1;
    const std::size_t valuesPerBin = counts.size() / greyLevels;
    for (std::size_t value = 0; value < counts.size(); ++value)
        levels.histogram[value / valuesPerBin] += counts[value];
    return levels;
}

DisplayRange fullRange(const ImageLevels& levels)
{
    return {0, levels.depthMaximum};
}

DisplayRange stretchedRange(const ImageLevels& levels)
{
    if (levels.minimum >= levels.maximum)
        return fullRange(levels);
    return {levels.minimum, levels.maximum};
}

DisplayRange initialRange(const QImage& image, const ImageLevels& levels)
{
    return isGrey16(image) ? stretchedRange(levels) : fullRange(levels);
}

DisplayRange validRange(DisplayRange range, const ImageLevels& levels)
{
    const int top = levels.depthMaximum;
    range.minimum = std::clamp(range.minimum, 0, top - 1);
    range.maximum = std::clamp(range.maximum, range.minimum + 1, top);
    return range;
}

DisplayLookup::DisplayLookup() : m_version(nextVersion())
{
    for (int value = 0; value < greyLevels; ++value)
        m_levels[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(value);
}

DisplayLookup::DisplayLookup(const QImage& image, DisplayRange range) : DisplayLookup()
{
    if (isGrey16(image)) {
        m_grey16.resize(65536);
        for (int value = 0; value < 65536; ++value) {
            const int level = screenLevel(value, range);
            m_grey16[static_cast<std::size_t>(value)] = qRgb(level, level, level);
        }
        return;
    }
    for (int value = 0; value < greyLevels; ++value) {
        m_levels[static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(screenLevel(value, range));
        m_identity = m_identity && m_levels[static_cast<std::size_t>(value)] == value;
    }
}

} // namespace kg
