#include "analysis/foreground_objects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kg {

ThresholdLevels thresholdLevels(const BytePlane& flattened, const ThresholdParameters& parameters)
{
    std::array<std::uint64_t, 256> counts{};
    for (const std::uint8_t value : flattened.values)
        ++counts[value];
    ThresholdLevels levels;
    levels.background = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    levels.foreground = levels.background;

    // The deviation from the darker half only: the brighter holds the objects.
    std::uint64_t below = 0;
    for (int v = 0; v <= levels.background; ++v)
        below += counts[static_cast<std::size_t>(v)];
    std::uint64_t seen = 0;
    int deviation = 0;
    for (; deviation <= levels.background; ++deviation) {
        seen += counts[static_cast<std::size_t>(levels.background - deviation)];
        if (2 * seen >= below)
            break;
    }
    // Grey levels are whole numbers: a smooth image still has half a level of rounding.
    levels.noise = std::max(1.0, 1.4826 * deviation);

    const int clearlyForeground =
        levels.background + static_cast<int>(std::ceil(parameters.highNoise * levels.noise));
    std::uint64_t foregroundCount = 0;
    for (int v = clearlyForeground; v < 256; ++v)
        foregroundCount += counts[static_cast<std::size_t>(v)];
    if (foregroundCount == 0)
        return levels;
    // The objects' level from the brightest few pixels of the whole image: what lies just above
    // the noise is mostly background left over by the flattening, not chromatin.
    const auto brightest = std::max<std::uint64_t>(1, flattened.values.size() / 2000);
    seen = 0;
    for (int v = 255; v >= clearlyForeground; --v) {
        seen += counts[static_cast<std::size_t>(v)];
        if (seen >= brightest || v == clearlyForeground) {
            levels.foreground = v;
            break;
        }
    }
    const double contrast = levels.foreground - levels.background;
    levels.low = levels.background + static_cast<int>(std::ceil(std::max(parameters.lowNoise * levels.noise,
                                                                         parameters.lowContrast * contrast)));
    levels.high =
        levels.background + static_cast<int>(std::ceil(std::max(parameters.highNoise * levels.noise,
                                                                parameters.highContrast * contrast)));
    return levels;
}

std::vector<ImageObject> foregroundObjects(const BytePlane& flattened, const ThresholdLevels& levels,
                                           BytePlane& visited, int minimumPixels)
{
    std::fill(visited.values.begin(), visited.values.end(), std::uint8_t{0});
    std::vector<ImageObject> objects;
    std::vector<std::uint32_t> stack;
    const int width = flattened.width;
    for (int y = 0; y < flattened.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t start = flattened.index(x, y);
            if (visited.values[start] != 0 || flattened.values[start] < levels.high)
                continue;
            ImageObject object{x, y, x, y, {}};
            visited.values[start] = 1;
            stack.push_back(static_cast<std::uint32_t>(start));
            while (!stack.empty()) {
                const std::uint32_t at = stack.back();
                stack.pop_back();
                object.pixels.push_back(at);
                const int px = static_cast<int>(at % static_cast<std::uint32_t>(width));
                const int py = static_cast<int>(at / static_cast<std::uint32_t>(width));
                object.left = std::min(object.left, px);
                object.right = std::max(object.right, px);
                object.top = std::min(object.top, py);
                object.bottom = std::max(object.bottom, py);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx;
                        const int ny = py + dy;
                        if (!flattened.contains(nx, ny))
                            continue;
                        const std::size_t next = flattened.index(nx, ny);
                        if (visited.values[next] == 0 && flattened.values[next] >= levels.low) {
                            visited.values[next] = 1;
                            stack.push_back(static_cast<std::uint32_t>(next));
                        }
                    }
                }
            }
            if (static_cast<int>(object.pixels.size()) >= minimumPixels)
                objects.push_back(std::move(object));
        }
    }
    return objects;
}

} // namespace kg
