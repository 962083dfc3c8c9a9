#include "view/image_file_facts.h"

#include "model/number_text.h"
#include "support/fixture_files.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace kg {
namespace {

constexpr double tolerance = 1e-9;

void expectResolution(const std::optional<FileResolution>& actual,
                      const std::optional<FileResolution>& expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected)
        return;
    EXPECT_NEAR(actual->horizontal, expected->horizontal, tolerance);
    EXPECT_NEAR(actual->vertical, expected->vertical, tolerance);
}

// The bytes in a heap block of exactly their size, so that AddressSanitizer catches a
// read one byte past the end, which the spare room of a std::string would hide.
class ExactBytes {
public:
    explicit ExactBytes(std::string_view bytes) : block(new char[bytes.size()]), size(bytes.size())
    {
        std::memcpy(block.get(), bytes.data(), bytes.size());
    }
    std::string_view view() const { return {block.get(), size}; }

private:
    std::unique_ptr<char[]> block;
    std::size_t size;
};

struct FixtureCase {
    const char* file;
    ImageFileKind kind;
    std::optional<FileResolution> resolution;
    bool complete;
    friend void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }
};

class ImageFileFactsFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ImageFileFactsFixtureTest, TellsKindResolutionAndCompleteness)
{
    const std::string bytes = test::fixtureBytes(GetParam().file);
    EXPECT_EQ(imageFileKindOf(bytes), GetParam().kind);
    expectResolution(fileResolutionOf(bytes), GetParam().resolution);
    EXPECT_EQ(imageDataComplete(bytes), GetParam().complete);
}

constexpr FileResolution same(double perCentimetre)
{
    return {perCentimetre, perCentimetre};
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ImageFileFactsFixtureTest,
    ::testing::Values(FixtureCase{"cell.bmp", ImageFileKind::Bitmap, std::nullopt, true},
                      FixtureCase{"empty.kgx", ImageFileKind::Unknown, std::nullopt, true},
                      FixtureCase{"grey8.tif", ImageFileKind::Tiff, same(300 / 2.54), true},
                      FixtureCase{"grey16.tif", ImageFileKind::Tiff, same(118.11), true},
                      FixtureCase{"grey16_be.tif", ImageFileKind::Tiff, same(118.11), true},
                      FixtureCase{"cut.tif", ImageFileKind::Tiff, same(118.11), true},
                      FixtureCase{"rgb.tif", ImageFileKind::Tiff, std::nullopt, true},
                      FixtureCase{"rgba.tif", ImageFileKind::Tiff, FileResolution{100, 200}, true},
                      FixtureCase{"pages.tif", ImageFileKind::Tiff, same(50), true},
                      FixtureCase{"flat16.tif", ImageFileKind::Tiff, same(600 / 2.54), true},
                      FixtureCase{"notimage.tif", ImageFileKind::Tiff, std::nullopt, true},
                      FixtureCase{"dense.png", ImageFileKind::Png, same(118.11), true},
                      FixtureCase{"plain.png", ImageFileKind::Png, std::nullopt, true},
                      FixtureCase{"ratio_only.png", ImageFileKind::Png, std::nullopt, true},
                      FixtureCase{"grey16.png", ImageFileKind::Png, same(50), true},
                      FixtureCase{"dense.jpg", ImageFileKind::Jpeg, same(100), true},
                      FixtureCase{"cut.jpg", ImageFileKind::Jpeg, same(100), false}),
    [](const auto& info) {
        std::string name = info.param.file;
        for (char& c : name)
            if (c == '.')
                c = '_';
        return name;
    });

TEST(ImageFileFactsTest, NamesEveryKind)
{
    const struct {
        ImageFileKind kind;
        std::string_view name;
    } cases[] = {{ImageFileKind::Bitmap, "bmp"},
                 {ImageFileKind::Tiff, "tiff"},
                 {ImageFileKind::Png, "png"},
                 {ImageFileKind::Jpeg, "jpeg"},
                 {ImageFileKind::Unknown, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(imageFileKindName(c.kind), c.name);
}

// The JFIF units byte of dense.jpg set to each value it can take.
TEST(ImageFileFactsTest, ReadsTheJfifUnits)
{
    const struct {
        char unit;
        std::optional<FileResolution> resolution;
    } cases[] = {{0, std::nullopt}, {1, same(100)}, {2, same(254)}, {3, std::nullopt}};
    std::string bytes = test::fixtureBytes("dense.jpg");
    constexpr std::size_t unitOffset = 13; // SOI, APP0 marker and length, "JFIF\0", version
    for (const auto& c : cases) {
        SCOPED_TRACE("unit" + signedText(c.unit));
        bytes[unitOffset] = c.unit;
        expectResolution(fileResolutionOf(bytes), c.resolution);
    }
}

// Every prefix of a file is answered, and never with a resolution the whole file does not
// state; a JPEG is complete only with its last bytes.
TEST(ImageFileFactsTest, AnswersEveryPrefix)
{
    for (const char* file : {"grey16_be.tif", "dense.png", "dense.jpg"}) {
        SCOPED_TRACE(file);
        const std::string whole = test::fixtureBytes(file);
        const std::optional<FileResolution> resolution = fileResolutionOf(whole);
        ASSERT_TRUE(resolution);
        for (std::size_t length = 0; length <= whole.size(); ++length) {
            SCOPED_TRACE("length" + signedText(static_cast<long long>(length)));
            const ExactBytes prefix(std::string_view(whole).substr(0, length));
            if (const auto stated = fileResolutionOf(prefix.view()))
                expectResolution(stated, resolution);
            EXPECT_EQ(imageDataComplete(prefix.view()),
                      imageFileKindOf(prefix.view()) != ImageFileKind::Jpeg || length == whole.size());
        }
    }
}

// Bytes changed where the structure is, in a fixed pseudo-random way.
TEST(ImageFileFactsTest, AnswersDamagedFiles)
{
    std::mt19937 random(7);
    for (const char* file : {"grey16.tif", "pages.tif", "dense.png", "dense.jpg"}) {
        SCOPED_TRACE(file);
        const std::string whole = test::fixtureBytes(file);
        const std::size_t structure = std::min<std::size_t>(whole.size(), 256);
        for (int copy = 0; copy < 16; ++copy) {
            std::string damaged = whole;
            for (int flip = 0; flip < 3; ++flip)
                damaged[random() % structure] ^= static_cast<char>(1 + random() % 255);
            const ExactBytes bytes(damaged);
            if (const auto stated = fileResolutionOf(bytes.view())) {
                EXPECT_GT(stated->horizontal, 0);
                EXPECT_GT(stated->vertical, 0);
            }
            imageDataComplete(bytes.view());
        }
    }
}

// A little-endian TIFF whose one IFD holds XResolution = 50/xDenominator, YResolution = 50/1
// and ResolutionUnit, the rationals right after the IFD: the faults no written file shows.
struct TinyTiff {
    const char* name;
    std::uint32_t directory = 8;
    std::uint16_t statedEntries = 3;
    std::uint32_t xDenominator = 1;
    std::uint16_t unit = 3;
    std::optional<FileResolution> resolution = std::nullopt;
    friend void PrintTo(const TinyTiff& c, std::ostream* os) { *os << c.name; }
};

std::string tinyTiffBytes(const TinyTiff& t)
{
    std::string out("II*\0", 4);
    const auto append = [&](std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            out += static_cast<char>(value >> (8 * i));
    };
    const auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t value) {
        append(tag, 2);
        append(type, 2);
        append(1, 4);
        append(value, 4);
    };
    constexpr std::uint32_t rationals = 8 + 2 + 3 * 12 + 4;
    append(t.directory, 4);
    append(t.statedEntries, 2);
    entry(282, 5, rationals);
    entry(283, 5, rationals + 8);
    entry(296, 3, t.unit);
    append(0, 4);
    append(50, 4);
    append(t.xDenominator, 4);
    append(50, 4);
    append(1, 4);
    return out;
}

class ImageFileFactsTinyTiffTest : public ::testing::TestWithParam<TinyTiff> {};

TEST_P(ImageFileFactsTinyTiffTest, ReadsOnlyAUsableResolution)
{
    const ExactBytes bytes(tinyTiffBytes(GetParam()));
    expectResolution(fileResolutionOf(bytes.view()), GetParam().resolution);
}

INSTANTIATE_TEST_SUITE_P(
    Directories, ImageFileFactsTinyTiffTest,
    ::testing::Values(TinyTiff{.name = "Whole", .resolution = same(50)},
                      TinyTiff{.name = "ZeroDenominator", .xDenominator = 0},
                      TinyTiff{.name = "UnitNone", .unit = 1}, TinyTiff{.name = "UnitUnknown", .unit = 4},
                      TinyTiff{.name = "DirectoryPastTheEnd", .directory = 1000},
                      TinyTiff{.name = "DirectoryInTheLastByte", .directory = 65},
                      // Only the entries that are there are read, the resolution among them.
                      TinyTiff{.name = "EntryCount65535", .statedEntries = 65535, .resolution = same(50)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kg
