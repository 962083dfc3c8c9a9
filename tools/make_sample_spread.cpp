// Draws the sample metaphase spread of examples/: the banded chromosomes of the layout,
// each with its centromere constriction and two chromatids, and two interphase nuclei
// on an unevenly lit, noisy grey background, as an 8-bit grey bitmap whose header
// carries a resolution.

#include "sample_spread_layout.h"
#include "spread_painting.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

using namespace kg::sample;

// Where a pixel lies against a chromosome's axis: how far along it from the first end,
// and how far off it.
struct AxisOffset {
    double along = 0;
    double off = 0;
};

AxisOffset nearestOnAxis(const std::vector<AxisPoint>& axis, double step, double x, double y)
{
    AxisOffset best{0, 1e9};
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
        const AxisPoint a = axis[i];
        const double dx = axis[i + 1].x - a.x;
        const double dy = axis[i + 1].y - a.y;
        const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double off = std::hypot(x - a.x - t * dx, y - a.y - t * dy);
        if (off < best.off)
            best = {(static_cast<double>(i) + t) * step, off};
    }
    return best;
}

// 0 for pale chromatin to 1 for the darkest, `along` pixels from the first end.
double bandLevel(const SampleChromosome& c, double along)
{
    double level = 0;
    for (const Band& band : c.bands) {
        const double from = band.from * c.length;
        const double to = band.to * c.length;
        level = std::max(level, band.darkness * smoothstep(from - 0.8, from + 0.8, along) *
                                    (1 - smoothstep(to - 0.8, to + 0.8, along)));
    }
    const double blockFrom = c.centromere * c.length + 2;
    const double blockTo = c.heterochromatinEnd * c.length;
    if (blockTo > blockFrom)
        level = std::max(level, smoothstep(blockFrom - 1, blockFrom + 1, along) *
                                    (1 - smoothstep(blockTo - 1, blockTo + 1, along)));
    return level;
}

void drawChromosome(Slide& slide, const SampleChromosome& c)
{
    const int steps = static_cast<int>(c.length * 2);
    const double step = c.length / steps;
    std::vector<AxisPoint> axis;
    double left = spreadWidth, top = spreadHeight, right = 0, bottom = 0;
    for (int i = 0; i <= steps; ++i) {
        const AxisPoint p = axisPoint(c, static_cast<double>(i) / steps);
        axis.push_back(p);
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }

    const double radius = c.width / 2;
    const double centromere = c.centromere * c.length;
    for (int y = static_cast<int>(top - c.width); y <= static_cast<int>(bottom + c.width); ++y) {
        for (int x = static_cast<int>(left - c.width); x <= static_cast<int>(right + c.width); ++x) {
            const AxisOffset at = nearestOnAxis(axis, step, x, y);
            if (at.off > radius + 1)
                continue;
            // Round ends, and the constriction at the centromere.
            const double fromTip = std::max(0.0, std::min(at.along, c.length - at.along));
            double halfWidth =
                fromTip < radius ? std::sqrt(square(radius) - square(radius - fromTip)) : radius;
            const double nearCentromere = std::exp(-square((at.along - centromere) / (0.45 * c.width)));
            halfWidth *= 1 - 0.3 * nearCentromere;
            const double coverage = std::clamp(halfWidth - at.off + 0.5, 0.0, 1.0);
            if (coverage <= 0)
                continue;
            // Thicker along the middle, with a faint groove between the sister chromatids
            // that closes at the centromere.
            const double across = std::sqrt(std::max(0.0, 1 - square(at.off / std::max(halfWidth, 0.5))));
            const double groove =
                1 - 0.22 * std::exp(-square(at.off / (0.09 * c.width))) * (1 - nearCentromere);
            const double density = (0.55 + 0.45 * across) * groove;
            slide.absorb(x, y, coverage * density * (0.36 + 0.5 * bandLevel(c, at.along)));
        }
    }
}

// The lamp lights the middle best, and not quite evenly.
double illumination(int x, int y)
{
    const double offCentre =
        square((x - spreadWidth / 2.0) / spreadWidth) + square((y - spreadHeight / 2.0) / spreadHeight);
    return 212 - 30 * offCentre + 10 * (valueNoise(x, y, 320, 77) - 0.5);
}

// A 1-2-1 blur of the picture along (dx, dy).
std::vector<double> blurred(const std::vector<double>& picture, int dx, int dy)
{
    auto at = [&picture](int x, int y) {
        x = std::clamp(x, 0, spreadWidth - 1);
        y = std::clamp(y, 0, spreadHeight - 1);
        return picture[static_cast<std::size_t>(y) * spreadWidth + x];
    };
    std::vector<double> result(picture.size());
    for (int y = 0; y < spreadHeight; ++y)
        for (int x = 0; x < spreadWidth; ++x)
            result[static_cast<std::size_t>(y) * spreadWidth + x] =
                (at(x - dx, y - dy) + 2 * at(x, y) + at(x + dx, y + dy)) / 4;
    return result;
}

// The grey picture of the slide: lit, a little out of focus, with the camera's noise.
QImage photograph(const Slide& slide, Sequence& random)
{
    std::vector<double> lit(static_cast<std::size_t>(spreadWidth) * spreadHeight);
    for (int y = 0; y < spreadHeight; ++y)
        for (int x = 0; x < spreadWidth; ++x)
            lit[static_cast<std::size_t>(y) * spreadWidth + x] = illumination(x, y) * slide.light(x, y);
    const std::vector<double> soft = blurred(blurred(lit, 1, 0), 0, 1);

    QImage picture(spreadWidth, spreadHeight, QImage::Format_Grayscale8);
    for (int y = 0; y < spreadHeight; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < spreadWidth; ++x) {
            const double noise = random.between(-6, 6) + random.between(-6, 6);
            const double grey = soft[static_cast<std::size_t>(y) * spreadWidth + x] + noise;
            line[x] = static_cast<uchar>(std::clamp(std::lround(grey), 0L, 255L));
        }
    }
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_spread OUTPUT.bmp\n");
        return 2;
    }
    try {
        const SampleSpread spread = sampleSpreadLayout();
        Slide slide(spreadWidth, spreadHeight);
        Sequence random(1224);
        for (const SampleNucleus& nucleus : spread.nuclei)
            drawNucleus(slide, nucleus, random);
        for (const SampleChromosome& chromosome : spread.chromosomes)
            drawChromosome(slide, chromosome);

        QImage grey = photograph(slide, random).convertToFormat(QImage::Format_Indexed8);
        grey.setDotsPerMeterX(pixelsPerMetre);
        grey.setDotsPerMeterY(pixelsPerMetre);
        if (!grey.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_sample_spread: %s\n", failure.what());
        return 1;
    }
    return 0;
}
