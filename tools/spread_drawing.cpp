// The chromosomes are drawn as the union of discs along their centre curve, each pixel
// taking its width and density from the nearest point of the axis, so that the true axis
// is exactly the drawn one; blur, noise and the lamp come after.

#include "spread_drawing.h"

#include "spread_painting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace kg::spread {

namespace {

using sample::Sequence;
using sample::Slide;
using sample::smoothstep;
using sample::square;

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0; // inclusive
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Box around(const std::vector<AxisPoint>& axis, double reach, const Slide& slide)
{
    double left = axis.front().x, right = left, top = axis.front().y, bottom = top;
    for (const AxisPoint p : axis) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {std::max(0, static_cast<int>(std::floor(left - reach))),
            std::max(0, static_cast<int>(std::floor(top - reach))),
            std::min(slide.width() - 1, static_cast<int>(std::ceil(right + reach))),
            std::min(slide.height() - 1, static_cast<int>(std::ceil(bottom + reach)))};
}

double bandLevel(const TrueChromosome& c, double along)
{
    for (const ArcBand& band : c.bands) {
        if (along < band.to || &band == &c.bands.back()) {
            const double previous = &band == &c.bands.front() ? band.level : (&band - 1)->level;
            return previous + (band.level - previous) * smoothstep(band.from - 0.8, band.from + 0.8, along);
        }
    }
    return 0;
}

void drawChromosome(Slide& slide, const TrueChromosome& c, double stain)
{
    const double radius = c.width / 2;
    const double reach = radius + 1.5;
    const Box box = around(c.axis, reach, slide);
    if (box.right < box.left || box.bottom < box.top)
        return;
    const auto cells = static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height());
    std::vector<float> off(cells, std::numeric_limits<float>::max());
    std::vector<float> along(cells, 0);

    // The nearest point of the axis to each pixel near it.
    double arc = 0;
    for (std::size_t i = 0; i + 1 < c.axis.size(); ++i) {
        const AxisPoint a = c.axis[i];
        const double dx = c.axis[i + 1].x - a.x;
        const double dy = c.axis[i + 1].y - a.y;
        const double step = std::hypot(dx, dy);
        const int x0 = std::max(box.left, static_cast<int>(std::floor(std::min(a.x, a.x + dx) - reach)));
        const int x1 = std::min(box.right, static_cast<int>(std::ceil(std::max(a.x, a.x + dx) + reach)));
        const int y0 = std::max(box.top, static_cast<int>(std::floor(std::min(a.y, a.y + dy) - reach)));
        const int y1 = std::min(box.bottom, static_cast<int>(std::ceil(std::max(a.y, a.y + dy) + reach)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const double t =
                    step > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (step * step), 0.0, 1.0) : 0;
                const double d = std::hypot(x - a.x - t * dx, y - a.y - t * dy);
                const std::size_t cell =
                    static_cast<std::size_t>(y - box.top) * static_cast<std::size_t>(box.width()) +
                    static_cast<std::size_t>(x - box.left);
                if (d < off[cell]) {
                    off[cell] = static_cast<float>(d);
                    along[cell] = static_cast<float>(arc + t * step);
                }
            }
        }
        arc += step;
    }

    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const std::size_t cell =
                static_cast<std::size_t>(y - box.top) * static_cast<std::size_t>(box.width()) +
                static_cast<std::size_t>(x - box.left);
            const double d = off[cell];
            if (d > reach)
                continue;
            const double s = std::clamp(static_cast<double>(along[cell]) * c.length / arc, 0.0, c.length);
            // Round tips, and the primary constriction.
            const double fromTip = std::min(s, c.length - s);
            double half = fromTip < radius ? std::sqrt(square(radius) - square(radius - fromTip)) : radius;
            const double neck = std::exp(-square((s - c.centromereAt) / (0.5 * c.width)));
            half *= 1 - c.constriction * neck;
            const double coverage = std::clamp(half - d + 0.5, 0.0, 1.0);
            if (coverage <= 0)
                continue;
            // Denser along each chromatid than at the edge, with the groove between the two
            // sisters, closed at the centromere and fading into the tips.
            const double across = std::sqrt(std::max(0.0, 1 - square(d / std::max(half, 0.5))));
            const double groove = c.groove * std::exp(-square(d / std::max(0.5, 0.1 * c.width))) *
                                  (1 - neck) * smoothstep(0, radius, fromTip);
            const double density = (0.6 + 0.4 * across) * (1 - groove);
            slide.absorb(x, y, coverage * density * stain * (0.55 + 0.45 * bandLevel(c, s)));
        }
    }
}

// A blob of dirt with a wavy edge, or a speck: a small disc.
void drawDistractor(Slide& slide, const Distractor& d, std::uint32_t seed)
{
    const double outer = d.radius * d.elongation * 1.2 + 2;
    const int x0 = std::max(0, static_cast<int>(d.centre.x - outer));
    const int x1 = std::min(slide.width() - 1, static_cast<int>(d.centre.x + outer));
    const int y0 = std::max(0, static_cast<int>(d.centre.y - outer));
    const int y1 = std::min(slide.height() - 1, static_cast<int>(d.centre.y + outer));
    const bool wavy = d.kind == DistractorKind::Debris;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double dx = x - d.centre.x;
            const double dy = y - d.centre.y;
            const double u = (dx * std::cos(d.angle) + dy * std::sin(d.angle)) / d.elongation;
            const double v = -dx * std::sin(d.angle) + dy * std::cos(d.angle);
            const double theta = std::atan2(v, u);
            const double edge =
                d.radius * (wavy ? 1 + 0.15 * std::sin(3 * theta + seed % 7) + 0.1 * std::sin(5 * theta) : 1);
            const double coverage = std::clamp(edge - std::hypot(u, v) + 0.5, 0.0, 1.0);
            if (coverage <= 0)
                continue;
            const double grain =
                wavy ? 0.6 + 0.4 * sample::valueNoise(x, y, std::max(2.0, d.radius / 3), seed) : 1;
            slide.absorb(x, y, coverage * d.density * grain);
        }
    }
}

// One dimension of a Gaussian blur, in place.
void blurAlong(std::vector<float>& picture, int width, int height, double sigma, bool alongRows)
{
    const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<double> kernel;
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel.push_back(std::exp(-0.5 * square(i / sigma)));
        sum += kernel.back();
    }
    for (double& k : kernel)
        k /= sum;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return alongRows ? picture[static_cast<std::size_t>(l) * width + i]
                             : picture[static_cast<std::size_t>(i) * width + l];
        };
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        for (int i = 0; i < length; ++i) {
            double value = 0;
            for (int k = -radius; k <= radius; ++k)
                value += kernel[static_cast<std::size_t>(k + radius)] *
                         line[static_cast<std::size_t>(std::clamp(i + k, 0, length - 1))];
            at(i) = static_cast<float>(value);
        }
    }
}

// Gaussian noise from the spread's own sequence (Box and Muller's transform).
double gaussian(Sequence& random)
{
    const double u = std::max(random.next(), 1e-12);
    const double v = random.next();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

// How well the lamp lights each point, 1 at best: dimmer away from the middle and to one
// side, with a slow unevenness.
class Lamp {
public:
    Lamp(const GeneratedSpread& spread, Sequence& random)
        : m_width(spread.width), m_height(spread.height), m_unevenness(spread.imaging.unevenness),
          m_side(random.between(0, 2 * std::numbers::pi)),
          m_seed(static_cast<std::uint32_t>(random.between(1, 1e6)))
    {
    }
    double at(int x, int y) const
    {
        const double u = (x - m_width / 2.0) / m_width;
        const double v = (y - m_height / 2.0) / m_height;
        const double vignette = (u * u + v * v) * 2;
        const double slope = 0.5 + (u * std::cos(m_side) + v * std::sin(m_side));
        const double slow = sample::valueNoise(x, y, m_width / 3.0, m_seed);
        return 1 - m_unevenness * std::clamp(0.4 * vignette + 0.4 * slope + 0.2 * slow, 0.0, 1.0);
    }

private:
    int m_width;
    int m_height;
    double m_unevenness;
    double m_side;
    std::uint32_t m_seed;
};

} // namespace

QImage drawSpread(const GeneratedSpread& spread)
{
    Sequence random(spread.seed * 2654435761ULL + 17);
    Slide slide(spread.width, spread.height);
    for (const Distractor& d : spread.distractors) {
        if (d.kind == DistractorKind::Nucleus)
            sample::drawNucleus(slide, {d.centre.x, d.centre.y, d.radius * d.elongation, d.radius}, random);
        else
            drawDistractor(slide, d, static_cast<std::uint32_t>(random.between(1, 1e6)));
    }
    for (const TrueChromosome& c : spread.chromosomes)
        drawChromosome(slide, c, spread.imaging.stain);

    const Imaging& imaging = spread.imaging;
    const bool fluorescence = imaging.polarity == Polarity::Fluorescence;
    const Lamp lamp(spread, random);
    const double field = fluorescence ? random.between(0.03, 0.1) : random.between(0.75, 0.9);
    const double signal = fluorescence ? random.between(0.7, 0.9) - field : field;
    std::vector<float> picture(static_cast<std::size_t>(spread.width) * spread.height);
    for (int y = 0; y < spread.height; ++y) {
        for (int x = 0; x < spread.width; ++x) {
            const double light = slide.light(x, y);
            const double lit =
                fluorescence ? field + signal * lamp.at(x, y) * (1 - light) : field * lamp.at(x, y) * light;
            picture[static_cast<std::size_t>(y) * spread.width + x] = static_cast<float>(lit);
        }
    }
    blurAlong(picture, spread.width, spread.height, imaging.blur, true);
    blurAlong(picture, spread.width, spread.height, imaging.blur, false);

    const double noise = imaging.noise * signal * imaging.stain;
    const double fullScale = imaging.bits == 16 ? std::round(random.between(4095, 65535)) : 255;
    QImage image(spread.width, spread.height,
                 imaging.bits == 16 ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
    for (int y = 0; y < spread.height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < spread.width; ++x) {
            const double value =
                picture[static_cast<std::size_t>(y) * spread.width + x] + noise * gaussian(random);
            const double level = std::clamp(std::round(value * fullScale), 0.0, fullScale);
            if (imaging.bits == 16)
                reinterpret_cast<std::uint16_t*>(line)[x] = static_cast<std::uint16_t>(level);
            else
                line[x] = static_cast<uchar>(level);
        }
    }
    return image;
}

} // namespace kg::spread
