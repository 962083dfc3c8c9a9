#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

namespace kg {

// The stored values the screen shows as black and as white, in the image's own units
// (0..255, or 0..65535 for 16-bit grey). Values between rise linearly; those outside
// stay black or white. Only the display follows it: measuring and files never do.
struct DisplayRange {
    int minimum = 0;
    int maximum = 255;
    bool operator==(const DisplayRange&) const = default;
};

// The stored values of an image as the contrast window shows them. Every colour
// channel of every pixel counts; an indexed image counts its pixels' palette colours.
struct ImageLevels {
    int depthMaximum = 255; // 65535 for 16-bit grey
    int minimum = 0;
    int maximum = 255;
    // 256 equal bins over 0..depthMaximum.
    std::array<std::uint64_t, 256> histogram{};
};

ImageLevels levelsOf(const QImage& image);

// 0..depthMaximum: the values as they are stored.
DisplayRange fullRange(const ImageLevels& levels);

// The image's own minimum..maximum stretched over black..white. A constant image has
// nothing to stretch and keeps the full range, so it shows at its own grey.
DisplayRange stretchedRange(const ImageLevels& levels);

// What an image shows when loaded: 16-bit grey stretched, since microscope cameras
// fill only part of its range and it would show nearly black; everything else as stored.
DisplayRange initialRange(const QImage& image, const ImageLevels& levels);

// `range` within 0..depthMaximum with its maximum above its minimum.
DisplayRange validRange(DisplayRange range, const ImageLevels& levels);

// The screen colour of every stored value under a range: what the renderer looks up
// for each pixel, so the image itself is never copied or changed.
class DisplayLookup {
public:
    // Values shown as stored.
    DisplayLookup();
    DisplayLookup(const QImage& image, DisplayRange range);

    // True when 8-bit values show as stored.
    bool identity() const { return m_identity; }
    // The screen level of an 8-bit channel value (indexed, grey and colour images).
    const std::array<std::uint8_t, 256>& levels() const { return m_levels; }
    // Tells lookups apart: every one made has its own, and a copy that of its original.
    std::uint64_t version() const { return m_version; }
    // The screen colour of each 16-bit grey value; empty unless made for a 16-bit image,
    // whose 8-bit levels stay as stored.
    const std::vector<QRgb>& grey16() const { return m_grey16; }

private:
    std::array<std::uint8_t, 256> m_levels{};
    std::vector<QRgb> m_grey16;
    bool m_identity = true;
    std::uint64_t m_version;
};

} // namespace kg
