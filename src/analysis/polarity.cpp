#include "analysis/polarity.h"

#include <array>
#include <cstdint>

namespace kg {

namespace {

// The grey level below which `share` of the pixels lie.
int percentile(const std::array<std::uint64_t, 256>& counts, std::uint64_t total, double share)
{
    const auto wanted = static_cast<std::uint64_t>(share * static_cast<double>(total));
    std::uint64_t seen = 0;
    for (int level = 0; level < 256; ++level) {
        seen += counts[static_cast<std::size_t>(level)];
        if (seen > wanted)
            return level;
    }
    return 255;
}

} // namespace

Polarity polarityOf(const BytePlane& grey)
{
    std::array<std::uint64_t, 256> counts{};
    for (const std::uint8_t value : grey.values)
        ++counts[value];
    const std::uint64_t total = grey.values.size();
    const int median = percentile(counts, total, 0.5);
    const int dark = percentile(counts, total, 0.005);
    const int bright = percentile(counts, total, 0.995);
    return median - dark > bright - median ? Polarity::BrightField : Polarity::Fluorescence;
}

void makeChromosomesBright(BytePlane& grey, Polarity polarity)
{
    if (polarity != Polarity::BrightField)
        return;
    for (std::uint8_t& value : grey.values)
        value = static_cast<std::uint8_t>(255 - value);
}

} // namespace kg
