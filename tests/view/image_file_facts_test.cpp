#include "view/image_file_facts.h"

#include "model/number_text.h"
#include "support/fixture_files.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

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
                      FixtureCase{"cut.tif", ImageFileKind::Tiff, same(118.11), false},
                      FixtureCase{"rgb.tif", ImageFileKind::Tiff, std::nullopt, true},
                      FixtureCase{"rgba.tif", ImageFileKind::Tiff, FileResolution{100, 200}, true},
                      FixtureCase{"pages.tif", ImageFileKind::Tiff, same(50), true},
                      FixtureCase{"flat16.tif", ImageFileKind::Tiff, same(600 / 2.54), true},
                      FixtureCase{"notimage.tif", ImageFileKind::Tiff, std::nullopt, false},
                      FixtureCase{"dense.png", ImageFileKind::Png, same(118.11), true},
                      FixtureCase{"plain.png", ImageFileKind::Png, std::nullopt, true},
                      FixtureCase{"ratio_only.png", ImageFileKind::Png, std::nullopt, true},
                      FixtureCase{"grey16.png", ImageFileKind::Png, same(50), true},
                      FixtureCase{"dense.jpg", ImageFileKind::Jpeg, same(100), true},
                      FixtureCase{"cut.jpg", ImageFileKind::Jpeg, same(100), false},
                      // Its bytes are all there; only its decoder can tell that its scan is short.
                      FixtureCase{"damaged.jpg", ImageFileKind::Jpeg, same(100), true},
                      FixtureCase{"claims_huge.jpg", ImageFileKind::Jpeg, same(100), false},
                      FixtureCase{"garbled.tif", ImageFileKind::Tiff, std::nullopt, true},
                      FixtureCase{"one_strip.tif", ImageFileKind::Tiff, std::nullopt, true}),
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
// state; a JPEG or TIFF file is complete only with its last bytes.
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
            const ImageFileKind kind = imageFileKindOf(prefix.view());
            EXPECT_EQ(imageDataComplete(prefix.view()),
                      (kind != ImageFileKind::Jpeg && kind != ImageFileKind::Tiff) || length == whole.size());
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

// A JPEG file of a frame header, one scan header and `scanBytes` bytes of scan data before
// its end marker; `sampling` holds each component's factors as the frame header packs them.
std::string jpegWithScan(std::uint8_t frameMarker, int width, int height, std::vector<std::uint8_t> sampling,
                         std::size_t scanBytes)
{
    const auto big16 = [](std::string& out, std::size_t value) {
        out += static_cast<char>(value >> 8);
        out += static_cast<char>(value & 0xFF);
    };
    std::string out("\xFF\xD8\xFF", 3);
    out += static_cast<char>(frameMarker);
    big16(out, 8 + 3 * sampling.size());
    out += '\x08';
    big16(out, static_cast<std::size_t>(height));
    big16(out, static_cast<std::size_t>(width));
    out += static_cast<char>(sampling.size());
    for (std::size_t c = 0; c < sampling.size(); ++c)
        out += {static_cast<char>(c + 1), static_cast<char>(sampling[c]), '\0'};
    out += "\xFF\xDA";
    big16(out, 6 + 2 * sampling.size());
    out += static_cast<char>(sampling.size());
    for (std::size_t c = 0; c < sampling.size(); ++c)
        out += {static_cast<char>(c + 1), '\0'};
    out += std::string("\x00\x3F\x00", 3);
    return out + std::string(scanBytes, '\x55') + "\xFF\xD9";
}

// A Huffman-coded frame takes at least a bit for each 8 x 8 block of each component, its
// chroma blocks counted over the subsampled planes; the bytes after the scan header, end
// marker included, must hold them. An arithmetic-coded frame has no such floor.
TEST(ImageFileFactsTest, AJpegTooShortForItsBlocksIsIncomplete)
{
    constexpr std::uint8_t baseline = 0xC0;
    constexpr std::uint8_t progressive = 0xC2;
    constexpr std::uint8_t arithmetic = 0xC9;
    const std::vector<std::uint8_t> grey{0x11};
    const std::vector<std::uint8_t> halfChroma{0x22, 0x11, 0x11}; // 4:2:0
    const struct {
        std::uint8_t marker;
        int width;
        int height;
        std::vector<std::uint8_t> sampling;
        std::size_t scanBytes;
        bool complete;
    } cases[] = {
        {baseline, 64, 64, grey, 6, true}, // 64 blocks in 8 bytes
        {baseline, 64, 64, grey, 5, false},
        {baseline, 65, 64, grey, 7, true}, // 9 x 8 blocks
        {baseline, 65, 64, grey, 6, false},
        {progressive, 64, 64, halfChroma, 10, true}, // 64 luma and 2 x 16 chroma blocks
        {progressive, 64, 64, halfChroma, 9, false},
        {baseline, 72, 64, halfChroma, 12, true}, // 9 x 8 luma, chroma 36 wide: 5 x 4 blocks each
        {baseline, 72, 64, halfChroma, 11, false},
        {arithmetic, 16000, 16000, grey, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " with " +
                     std::to_string(c.scanBytes));
        const ExactBytes bytes(jpegWithScan(c.marker, c.width, c.height, c.sampling, c.scanBytes));
        EXPECT_EQ(imageDataComplete(bytes.view()), c.complete);
    }
}

// Offsets and lengths of strips as the fixture writer lays them out, one strip a page.
TEST(ImageFileFactsTest, TellsTheLayoutOfATiffFilesFirstPage)
{
    const struct {
        const char* file;
        TiffPageLayout layout;
    } cases[] = {
        {"rgb.tif", {40, 30, 8, 3, 1, 1, 30, 0, 0, 1}},
        {"grey16_be.tif", {40, 30, 16, 1, 1, 1, 30, 0, 0, 1}},
        {"one_strip.tif", {16000, 16000, 8, 3, 8, 1, 16000, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<TiffPageLayout> layout = tiffPageLayoutOf(test::fixtureBytes(c.file));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->width, c.layout.width);
        EXPECT_EQ(layout->height, c.layout.height);
        EXPECT_EQ(layout->bitsPerSample, c.layout.bitsPerSample);
        EXPECT_EQ(layout->samplesPerPixel, c.layout.samplesPerPixel);
        EXPECT_EQ(layout->compression, c.layout.compression);
        EXPECT_EQ(layout->rowsPerStrip, c.layout.rowsPerStrip);
        EXPECT_EQ(layout->chunkCount, c.layout.chunkCount);
        EXPECT_FALSE(layout->tiled());
    }
    const std::string cut = test::fixtureBytes("grey16.tif").substr(0, 20);
    EXPECT_FALSE(tiffPageLayoutOf(cut));
}

} // namespace
} // namespace kg
