#include "figures/strip_display.h"

#include "view/canvas.h"
#include "view/view_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>

namespace kg {

namespace {

constexpr QRgb white = 0xFFFFFFFF;

int greyAt(const QImage& image, int x, int y)
{
    return qGray(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

int medianOf(std::vector<int> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

struct Span {
    int left = 0;
    int right = -1; // inclusive; empty when right < left
    bool empty() const { return right < left; }
};

} // namespace

QImage displayedStrip(const QImage& strip, const DisplayLookup& display)
{
    return renderPicture(strip, display, Canvas());
}

bool darkChromosomes(const std::vector<QImage>& displayed)
{
    std::vector<int> middle;
    std::vector<int> outer;
    for (const QImage& strip : displayed) {
        for (int y = 0; y < strip.height(); ++y) {
            middle.push_back(greyAt(strip, strip.width() / 2, y));
            outer.push_back(greyAt(strip, 0, y));
            outer.push_back(greyAt(strip, strip.width() - 1, y));
        }
    }
    return medianOf(middle) <= medianOf(outer);
}

int maskThresholdOf(const std::vector<QImage>& displayed)
{
    std::array<double, 256> histogram{};
    double total = 0;
    for (const QImage& strip : displayed)
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x) {
                ++histogram[static_cast<std::size_t>(greyAt(strip, x, y))];
                ++total;
            }
    if (total == 0)
        return 128;
    double sum = 0;
    for (std::size_t i = 0; i < histogram.size(); ++i)
        sum += static_cast<double>(i) * histogram[i];
    // The level that splits the histogram with the largest variance between its two sides.
    double below = 0;
    double belowSum = 0;
    double best = -1;
    int threshold = 128;
    for (std::size_t t = 0; t + 1 < histogram.size(); ++t) {
        below += histogram[t];
        belowSum += static_cast<double>(t) * histogram[t];
        const double above = total - below;
        if (below == 0 || above == 0)
            continue;
        const double difference = belowSum / below - (sum - belowSum) / above;
        const double between = below * above * difference * difference;
        if (between > best) {
            best = between;
            threshold = static_cast<int>(t) + 1;
        }
    }
    return threshold;
}

void maskBackground(QImage& displayed, int axisTop, int axisRows, int threshold, bool dark)
{
    const int width = displayed.width();
    const int height = displayed.height();
    const auto chromosome = [&](int x, int y) {
        const int grey = greyAt(displayed, x, y);
        return dark ? grey < threshold : grey >= threshold;
    };
    std::vector<bool> kept(static_cast<std::size_t>(width) * height, false);
    std::deque<std::pair<int, int>> open;
    const auto take = [&](int x, int y) {
        const std::size_t index = static_cast<std::size_t>(y) * width + x;
        if (x < 0 || y < 0 || x >= width || y >= height || kept[index] || !chromosome(x, y))
            return;
        kept[index] = true;
        open.emplace_back(x, y);
    };
    for (int y = std::max(0, axisTop); y < std::min(height, axisTop + axisRows); ++y)
        for (int x = width / 2 - 1; x <= width / 2 + 1; ++x)
            take(x, y);
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        take(x - 1, y);
        take(x + 1, y);
        take(x, y - 1);
        take(x, y + 1);
    }

    std::vector<Span> spans(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        Span& span = spans[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x)
            if (kept[static_cast<std::size_t>(y) * width + x]) {
                span.left = span.empty() ? x : span.left;
                span.right = x;
            }
    }
    // Along the axis the chromosome is continuous: a row it does not show in is bridged from the
    // nearest rows on either side that do.
    std::vector<Span> bridged = spans;
    for (int y = std::max(0, axisTop); y < std::min(height, axisTop + axisRows); ++y) {
        if (!spans[static_cast<std::size_t>(y)].empty())
            continue;
        std::optional<int> above;
        std::optional<int> below;
        for (int k = y - 1; k >= 0 && !above; --k)
            if (!spans[static_cast<std::size_t>(k)].empty())
                above = k;
        for (int k = y + 1; k < height && !below; ++k)
            if (!spans[static_cast<std::size_t>(k)].empty())
                below = k;
        if (above && below) {
            const Span& a = spans[static_cast<std::size_t>(*above)];
            const Span& b = spans[static_cast<std::size_t>(*below)];
            const double t = static_cast<double>(y - *above) / (*below - *above);
            bridged[static_cast<std::size_t>(y)] = {
                static_cast<int>(std::lround(a.left + t * (b.left - a.left))),
                static_cast<int>(std::lround(a.right + t * (b.right - a.right)))};
        }
    }
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(displayed.scanLine(y));
        const Span& span = bridged[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x)
            if (x < span.left || x > span.right)
                row[x] = white;
    }
}

} // namespace kg
