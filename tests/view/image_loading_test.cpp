#include "platform/app_error.h"
#include "support/fixture_files.h"
#include "view/image_loading.h"
#include "view/view_renderer.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace kg {
namespace {

constexpr int width = 3;
constexpr int height = 2;

// The colours of a 3 x 2 test picture, top row first.
const std::array<QRgb, 6> picture{qRgb(10, 20, 30),  qRgb(200, 100, 50), qRgb(0, 255, 7),
                                  qRgb(255, 255, 0), qRgb(1, 2, 3),      qRgb(90, 0, 180)};

void put16(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void put32(QByteArray& bytes, std::int64_t value)
{
    put16(bytes, static_cast<int>(value & 0xFFFF));
    put16(bytes, static_cast<int>((value >> 16) & 0xFFFF));
}

void putColor(QByteArray& bytes, QRgb color, char fourth)
{
    bytes.append(static_cast<char>(qBlue(color)));
    bytes.append(static_cast<char>(qGreen(color)));
    bytes.append(static_cast<char>(qRed(color)));
    bytes.append(fourth);
}

enum Compression { Uncompressed = 0, Rle8 = 1, Rle4 = 2 };

// A bitmap file as a writer of the format lays it out: file header, information header,
// palette, then the rows bottom up (or the run-length stream).
QByteArray bitmapFile(int bitsPerPixel, Compression compression, const std::vector<QRgb>& palette,
                      const QByteArray& pixels)
{
    constexpr int headersSize = 14 + 40;
    const int offset = headersSize + 4 * static_cast<int>(palette.size());
    QByteArray bytes("BM");
    put32(bytes, offset + pixels.size());
    put32(bytes, 0);
    put32(bytes, offset);
    put32(bytes, 40);
    put32(bytes, width);
    put32(bytes, height);
    put16(bytes, 1);
    put16(bytes, bitsPerPixel);
    put32(bytes, compression);
    put32(bytes, pixels.size());
    put32(bytes, 10000);
    put32(bytes, 10000);
    put32(bytes, static_cast<std::int64_t>(palette.size()));
    put32(bytes, 0);
    for (QRgb color : palette)
        putColor(bytes, color, '\0');
    return bytes + pixels;
}

std::vector<QRgb> pictureAsPalette()
{
    return {picture.begin(), picture.end()};
}

QByteArray rows(std::initializer_list<std::initializer_list<int>> bottomUp)
{
    QByteArray bytes;
    for (const auto& row : bottomUp) {
        for (int byte : row)
            bytes.append(static_cast<char>(byte));
    }
    return bytes;
}

struct FileCase {
    const char* name;
    QByteArray file;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<FileCase> fileCases()
{
    // Palette indices 0 1 2 / 3 4 5 (top row / bottom row); rows are padded to 4 bytes.
    const QByteArray eightBit = rows({{3, 4, 5, 0}, {0, 1, 2, 0}});
    const QByteArray fourBit = rows({{0x34, 0x50, 0, 0}, {0x01, 0x20, 0, 0}});
    QByteArray twentyFour;
    QByteArray thirtyTwo;
    for (int row : {1, 0}) {
        for (int x = 0; x < width; ++x) {
            const QRgb color = picture[static_cast<std::size_t>(row * width + x)];
            twentyFour.append(static_cast<char>(qBlue(color)));
            twentyFour.append(static_cast<char>(qGreen(color)));
            twentyFour.append(static_cast<char>(qRed(color)));
            // A 32-bit bitmap's fourth byte is unused; 0 there must not make the pixel vanish.
            putColor(thirtyTwo, color, '\0');
        }
        twentyFour.append(QByteArray(3, '\0'));
    }
    // Encoded runs for one row, an absolute stretch (padded to a word) for the other.
    const QByteArray rle8 = rows({{0, 3, 3, 4, 5, 0, 0, 0}, {1, 0, 1, 1, 1, 2, 0, 0, 0, 1}});
    const QByteArray rle4 = rows({{0, 3, 0x34, 0x50, 0, 0}, {1, 0x00, 2, 0x12, 0, 0, 0, 1}});

    // One bit per pixel: two colours only, taken from the picture where it has them.
    return {
        {"EightBit", bitmapFile(8, Uncompressed, pictureAsPalette(), eightBit)},
        {"FourBit", bitmapFile(4, Uncompressed, pictureAsPalette(), fourBit)},
        {"TwentyFourBit", bitmapFile(24, Uncompressed, {}, twentyFour)},
        {"ThirtyTwoBit", bitmapFile(32, Uncompressed, {}, thirtyTwo)},
        {"RunLengthEight", bitmapFile(8, Rle8, pictureAsPalette(), rle8)},
        {"RunLengthFour", bitmapFile(4, Rle4, pictureAsPalette(), rle4)},
    };
}

class BitmapLoadingTest : public ::testing::Test {
protected:
    std::string write(const QByteArray& bytes, const char* name = "picture.bmp")
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }

    QTemporaryDir dir;
};

class BitmapFormats : public BitmapLoadingTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(BitmapFormats, ShowEveryPixelUnchangedAtOneToOne)
{
    const QImage bitmap = readBitmap(write(GetParam().file));
    ASSERT_EQ(bitmap.size(), QSize(width, height));
    EXPECT_TRUE(bitmap.format() == QImage::Format_Indexed8 || bitmap.depth() == 32) << bitmap.format();
    const QImage shown = renderPicture(bitmap, DisplayLookup{}, Canvas{});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(shown.pixel(x, y), picture[static_cast<std::size_t>(y * width + x)]) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BitmapFormats, ::testing::ValuesIn(fileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BitmapLoadingTest, OneBitBitmapKeepsItsTwoColours)
{
    const QRgb dark = picture[0];
    const QRgb light = picture[3];
    // Bits 010 on the bottom row, 101 on the top row, each row padded to 4 bytes.
    const QByteArray bits = rows({{0x40, 0, 0, 0}, {0xA0, 0, 0, 0}});
    const QImage shown = renderPicture(readBitmap(write(bitmapFile(1, Uncompressed, {dark, light}, bits))),
                                       DisplayLookup{}, Canvas{});
    const std::array<QRgb, 6> expected{light, dark, light, dark, light, dark};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shown.pixel(i % width, i / width), expected[static_cast<std::size_t>(i)]) << i;
}

TEST_F(BitmapLoadingTest, LoadingPutsThePictureIntoAnUnscrolledOneToOneView)
{
    ViewState view;
    view.ZoomLevel = 4;
    view.ZoomFactor = 4;
    view.ViewLeft = -40;
    view.ViewTop = -8;
    MeasuringSet set;
    set.ChromosomeDone = false;
    loadImageIntoView(write(fileCases()[0].file), view, set);
    EXPECT_EQ(view.Bitmap.size(), QSize(width, height));
    EXPECT_EQ(view.BitmapHeader.length, 58u);
    EXPECT_EQ(view.ZoomLevel, 1);
    EXPECT_EQ(view.ZoomFactor, 1.0f);
    EXPECT_EQ(view.ViewLeft, 0);
    EXPECT_EQ(view.ViewTop, 0);
    EXPECT_TRUE(set.ChromosomeDone);
}

TEST_F(BitmapLoadingTest, AFileThatCannotBeReadLeavesTheViewAsItWas)
{
    ViewState view;
    view.ZoomLevel = 3;
    MeasuringSet set;
    const std::string missing = dir.filePath(QStringLiteral("gone.bmp")).toStdString();
    EXPECT_THROW(loadImageIntoView(missing, view, set), FileNotFoundError);

    QByteArray truncated = fileCases()[0].file;
    truncated.truncate(20);
    for (const QByteArray& bytes : {QByteArray("not a picture at all"), truncated}) {
        try {
            loadImageIntoView(write(bytes, "bad.bmp"), view, set);
            ADD_FAILURE() << "no error for " << bytes.toHex().toStdString();
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), invalidPictureError);
        }
    }
    EXPECT_EQ(view.ZoomLevel, 3);
    EXPECT_TRUE(view.Bitmap.isNull());
    EXPECT_EQ(view.BitmapHeader.length, 0u);
}

ImageRefused::Reason refusalOf(const std::string& path)
{
    try {
        readBitmap(path);
    } catch (const ImageRefused& refusal) {
        return refusal.reason();
    }
    ADD_FAILURE() << "accepted " << path;
    return ImageRefused::Reason::Undecodable;
}

// Qt's reader would make up the missing rows from whatever memory holds.
TEST_P(BitmapFormats, AFileCutInsideItsPixelDataIsRefused)
{
    QByteArray cut = GetParam().file;
    cut.chop(2); // the last bytes of the last row, or a stream's end-of-bitmap code
    EXPECT_EQ(refusalOf(write(cut)), ImageRefused::Reason::CutShort);
}

TEST_F(BitmapLoadingTest, ABitmapBeyondTheLargestIsRefusedAsTooLarge)
{
    QByteArray file = fileCases()[0].file;
    QByteArray size;
    put32(size, 20000);
    put32(size, -20000); // rows top down count the same
    file.replace(18, 8, size);
    try {
        readBitmap(write(file));
        ADD_FAILURE() << "accepted";
    } catch (const ImageRefused& refusal) {
        EXPECT_EQ(refusal.reason(), ImageRefused::Reason::TooLarge);
        EXPECT_EQ(refusal.width(), 20000);
        EXPECT_EQ(refusal.height(), 20000);
    }
}

struct ImageFileCase {
    const char* file;
    ImageFileKind kind;
    QImage::Format held;
    int storedDepth;
    std::optional<double> resolution; // pixels per cm on both axes
    int pages = 1;
};

void PrintTo(const ImageFileCase& c, std::ostream* out)
{
    *out << c.file;
}

class ImageFiles : public ::testing::TestWithParam<ImageFileCase> {};

// Each kind is held at its own depth, 16-bit grey included, with what the file states.
TEST_P(ImageFiles, AreHeldAtTheirOwnDepthWithTheResolutionTheyState)
{
    const ImageFileCase& c = GetParam();
    const LoadedImage image = readImage(test::fixturePath(c.file));
    EXPECT_EQ(image.kind, c.kind);
    EXPECT_EQ(image.pixels.format(), c.held);
    EXPECT_EQ(image.pixels.size(), QSize(40, 30));
    EXPECT_EQ(image.storedDepth, c.storedDepth);
    EXPECT_EQ(image.pageCount, c.pages);
    ASSERT_EQ(image.resolution.has_value(), c.resolution.has_value());
    if (c.resolution) {
        EXPECT_NEAR(image.resolution->horizontal, *c.resolution, 1e-4);
        EXPECT_NEAR(image.resolution->vertical, *c.resolution, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ImageFiles,
    ::testing::Values(
        ImageFileCase{"grey8.tif", ImageFileKind::Tiff, QImage::Format_Grayscale8, 8, 300 / 2.54},
        ImageFileCase{"grey16.tif", ImageFileKind::Tiff, QImage::Format_Grayscale16, 16, 118.11},
        ImageFileCase{"grey16_be.tif", ImageFileKind::Tiff, QImage::Format_Grayscale16, 16, 118.11},
        ImageFileCase{"rgb.tif", ImageFileKind::Tiff, QImage::Format_RGB32, 24, std::nullopt},
        ImageFileCase{"pages.tif", ImageFileKind::Tiff, QImage::Format_Grayscale8, 8, 50.0, 2},
        ImageFileCase{"dense.png", ImageFileKind::Png, QImage::Format_Grayscale8, 8, 118.11},
        ImageFileCase{"plain.png", ImageFileKind::Png, QImage::Format_RGB32, 24, std::nullopt},
        ImageFileCase{"grey16.png", ImageFileKind::Png, QImage::Format_Grayscale16, 16, 50.0},
        ImageFileCase{"dense.jpg", ImageFileKind::Jpeg, QImage::Format_RGB32, 24, 100.0}),
    [](const ::testing::TestParamInfo<ImageFileCase>& info) {
        std::string name = info.param.file;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST_F(BitmapLoadingTest, AnRgbaTiffKeepsBothResolutionsAndItsAlpha)
{
    const LoadedImage image = readImage(test::fixturePath("rgba.tif"));
    EXPECT_EQ(image.storedDepth, 32);
    ASSERT_TRUE(image.resolution);
    EXPECT_NE(image.resolution->horizontal, image.resolution->vertical);
}

TEST_F(BitmapLoadingTest, ImagesCutShortOrNotImagesAtAllAreRefusedAndSaySo)
{
    using Reason = ImageRefused::Reason;
    const std::string png = test::fixtureBytes("dense.png");
    const struct {
        std::string path;
        ImageFileKind kind;
        Reason reason;
    } cases[] = {
        {test::fixturePath("cut.tif"), ImageFileKind::Tiff, Reason::CutShort},
        {test::fixturePath("cut.jpg"), ImageFileKind::Jpeg, Reason::CutShort},
        {test::fixturePath("notimage.tif"), ImageFileKind::Tiff, Reason::CutShort},
        {write(QByteArray::fromStdString(png.substr(0, png.size() * 2 / 3)), "cut.png"), ImageFileKind::Png,
         Reason::CutShort},
        {write(QByteArray("GIF89a and so on"), "other.gif"), ImageFileKind::Unknown, Reason::Undecodable},
        // The decoders find these out as they go; each would otherwise open with made-up pixels.
        {test::fixturePath("damaged.jpg"), ImageFileKind::Jpeg, Reason::Damaged},
        {test::fixturePath("garbled.tif"), ImageFileKind::Tiff, Reason::Damaged},
        {test::fixturePath("garbled.png"), ImageFileKind::Png, Reason::Damaged},
        // Refused before decoding: too few bytes for its blocks, or too much memory to decode.
        {test::fixturePath("claims_huge.jpg"), ImageFileKind::Jpeg, Reason::CutShort},
        {test::fixturePath("wide_colour.tif"), ImageFileKind::Tiff, Reason::TooCostly},
        {test::fixturePath("one_strip.tif"), ImageFileKind::Tiff, Reason::TooCostly},
    };
    for (const auto& c : cases) {
        try {
            readImage(c.path);
            ADD_FAILURE() << "accepted " << c.path;
        } catch (const ImageRefused& refusal) {
            EXPECT_EQ(refusal.kind(), c.kind) << c.path;
            EXPECT_EQ(refusal.reason(), c.reason) << c.path;
        }
    }
}

// A TIFF file's private tags make the decoder warn, which does not count against the file.
TEST_F(BitmapLoadingTest, ATiffWithAPrivateTagOpens)
{
    EXPECT_EQ(readImage(test::fixturePath("private_tag.tif")).pixels.size(), QSize(40, 30));
}

struct PngCase {
    const char* file;
    QImage::Format held;
    int storedDepth;
};

void PrintTo(const PngCase& c, std::ostream* out)
{
    *out << c.file;
}

class PngLayouts : public ::testing::TestWithParam<PngCase> {};

// The program reads PNG files itself, row by row; Qt's own reader, converted to the format
// held, is the reference for every pixel.
TEST_P(PngLayouts, AreReadPixelForPixelAsQtReadsThem)
{
    const PngCase& c = GetParam();
    const std::string path = test::fixturePath(c.file);
    const LoadedImage image = readImage(path);
    EXPECT_EQ(image.pixels.format(), c.held);
    EXPECT_EQ(image.storedDepth, c.storedDepth);
    const QImage reference = QImage(QString::fromStdString(path));
    ASSERT_EQ(image.pixels.size(), reference.size());
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            if (c.held == QImage::Format_Grayscale16)
                ASSERT_EQ(image.pixels.pixelColor(x, y).rgba64(), reference.pixelColor(x, y).rgba64())
                    << x << "," << y;
            else
                ASSERT_EQ(image.pixels.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PngLayouts,
                         ::testing::Values(PngCase{"grey1.png", QImage::Format_Indexed8, 1},
                                           PngCase{"grey2.png", QImage::Format_Indexed8, 2},
                                           PngCase{"grey4.png", QImage::Format_Indexed8, 4},
                                           PngCase{"dense.png", QImage::Format_Grayscale8, 8},
                                           PngCase{"grey16.png", QImage::Format_Grayscale16, 16},
                                           PngCase{"palette4.png", QImage::Format_Indexed8, 4},
                                           PngCase{"plain.png", QImage::Format_RGB32, 24},
                                           PngCase{"interlaced.png", QImage::Format_RGB32, 24},
                                           PngCase{"rgb16.png", QImage::Format_RGB32, 48},
                                           PngCase{"grey_alpha8.png", QImage::Format_ARGB32, 32},
                                           PngCase{"rgba8.png", QImage::Format_ARGB32, 32},
                                           PngCase{"rgba16.png", QImage::Format_ARGB32, 64}),
                         [](const ::testing::TestParamInfo<PngCase>& info) {
                             std::string name = info.param.file;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(BitmapLoadingTest, A16BitImageFirstShowsItsOwnRangeStretched)
{
    ViewState view;
    MeasuringSet set;
    loadImageIntoView(test::fixturePath("grey16.tif"), view, set);
    EXPECT_EQ(view.SourceKind, ImageFileKind::Tiff);
    EXPECT_EQ(view.Display, (DisplayRange{1000, 5000}));
    const QImage shown = renderPicture(view.Bitmap, view.Lookup, Canvas{});
    const auto grey = [&](int x) { return qGray(shown.pixel(x, 0)); };
    EXPECT_EQ(grey(0), 0);
    EXPECT_EQ(grey(39), 255);

    loadImageIntoView(test::fixturePath("grey8.tif"), view, set);
    EXPECT_EQ(view.Display, (DisplayRange{0, 255})); // 8 bits show as stored
    EXPECT_TRUE(view.Lookup.identity());
}

} // namespace
} // namespace kg
