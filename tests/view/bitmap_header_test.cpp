#include "view/bitmap_header.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

BitmapHeader headerWith(const char* magic, std::int32_t horizontal, std::int32_t vertical, std::size_t length)
{
    BitmapHeader header;
    header.bytes[0] = static_cast<std::uint8_t>(magic[0]);
    header.bytes[1] = static_cast<std::uint8_t>(magic[1]);
    for (int i = 0; i < 4; ++i) {
        header.bytes[static_cast<std::size_t>(38 + i)] = static_cast<std::uint8_t>(horizontal >> (8 * i));
        header.bytes[static_cast<std::size_t>(42 + i)] = static_cast<std::uint8_t>(vertical >> (8 * i));
    }
    header.length = length;
    return header;
}

struct HeaderCase {
    const char* name;
    BitmapHeader header;
    bool isBitmap;
    std::optional<float> resolution;
    friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class BitmapHeaderVerdictTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BitmapHeaderVerdictTest, DecidesValidityAndResolution)
{
    const BitmapHeaderVerdict verdict = inspectBitmapHeader(GetParam().header);
    EXPECT_EQ(verdict.isBitmap, GetParam().isBitmap);
    EXPECT_EQ(verdict.resolution, GetParam().resolution);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, BitmapHeaderVerdictTest,
    ::testing::Values(HeaderCase{"EqualFields", headerWith("BM", 10000, 10000, 58), true, 100.0f},
                      HeaderCase{"DifferentFields", headerWith("BM", 10000, 9999, 58), true, std::nullopt},
                      HeaderCase{"ZeroFields", headerWith("BM", 0, 0, 58), true, std::nullopt},
                      HeaderCase{"ShorterThanTheFields", headerWith("BM", 10000, 10000, 45), true,
                                 std::nullopt},
                      HeaderCase{"NotABitmap", headerWith("PK", 10000, 10000, 58), false, std::nullopt},
                      HeaderCase{"OneByte", headerWith("BM", 0, 0, 1), false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kg
