#include "view/bitmap_file.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(RestoreResolutionFields, CopiesBothFieldsOnlyFromAHeaderThatHasThem)
{
    BitmapHeader source;
    for (std::size_t i = 0; i < source.bytes.size(); ++i)
        source.bytes[i] = static_cast<std::uint8_t>(i);
    const QByteArray written(54, 'x');
    for (const std::size_t length : {std::size_t{58}, std::size_t{46}, std::size_t{45}}) {
        source.length = length;
        QByteArray file = written;
        RestoreResolutionFields(file, source);
        QByteArray expected = written;
        for (int i = 38; i < 46 && length >= 46; ++i)
            expected[i] = static_cast<char>(i);
        EXPECT_EQ(file, expected) << length;
    }
}

} // namespace
} // namespace kg
