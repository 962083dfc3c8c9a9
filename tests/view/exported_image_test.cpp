#include "view/exported_image.h"

#include "view/image_file_facts.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace kg {
namespace {

std::string_view bytesOf(const QByteArray& file)
{
    return {file.constData(), static_cast<std::size_t>(file.size())};
}

// The resolution fields of a bitmap file, pixels per metre.
std::pair<std::int32_t, std::int32_t> bitmapFields(const QByteArray& file)
{
    const auto at = [&](int offset) {
        std::int32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(file[offset + i]);
        return value;
    };
    return {at(38), at(42)};
}

TEST(ExportedImage, TheFormatFollowsTheNameAndABitmapIsTheRest)
{
    const struct {
        const char* name;
        ExportFormat format;
    } cases[] = {{"a.png", ExportFormat::Png},       {"a.PNG", ExportFormat::Png},
                 {"b.tif", ExportFormat::Tiff},      {"b.TIFF", ExportFormat::Tiff},
                 {"c.bmp", ExportFormat::Bitmap},    {"copy", ExportFormat::Bitmap},
                 {"d.png.bmp", ExportFormat::Bitmap}};
    for (const auto& c : cases)
        EXPECT_EQ(exportFormatFor(c.name), c.format) << c.name;
}

TEST(ExportedImage, EachFormatCarriesTheResolutionOfTheSourceFile)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    ViewState tiffSource;
    tiffSource.SourceKind = ImageFileKind::Tiff;
    tiffSource.SourceResolution = FileResolution{118.11, 59.0};

    for (const ExportFormat format : {ExportFormat::Png, ExportFormat::Tiff}) {
        const QByteArray file = exportedImageFile(picture, format, tiffSource);
        const std::optional<FileResolution> stated = fileResolutionOf(bytesOf(file));
        ASSERT_TRUE(stated) << static_cast<int>(format);
        EXPECT_NEAR(stated->horizontal, 118.11, 0.01);
        EXPECT_NEAR(stated->vertical, 59.0, 0.01);
        QBuffer buffer;
        buffer.setData(file);
        EXPECT_EQ(QImageReader(&buffer).read().pixel(3, 2), qRgb(10, 20, 30));
    }
    EXPECT_EQ(bitmapFields(exportedImageFile(picture, ExportFormat::Bitmap, tiffSource)),
              (std::pair<std::int32_t, std::int32_t>{11811, 5900}));

    ViewState plainSource;
    plainSource.SourceKind = ImageFileKind::Png;
    EXPECT_FALSE(fileResolutionOf(bytesOf(exportedImageFile(picture, ExportFormat::Png, plainSource))));
    EXPECT_EQ(bitmapFields(exportedImageFile(picture, ExportFormat::Bitmap, plainSource)),
              (std::pair<std::int32_t, std::int32_t>{0, 0}));
}

TEST(ExportedImage, ABitmapOfABitmapTakesItsResolutionFieldsByteForByte)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ViewState bitmapSource;
    bitmapSource.BitmapHeader.length = BitmapHeader::size;
    bitmapSource.BitmapHeader.bytes[0] = 'B';
    bitmapSource.BitmapHeader.bytes[1] = 'M';
    // Fields the program never reads as a resolution still travel unchanged.
    const std::uint8_t fields[8] = {0x12, 0x34, 0x56, 0x78, 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(fields), std::end(fields), bitmapSource.BitmapHeader.bytes.begin() + 38);
    bitmapSource.SourceResolution = FileResolution{1, 1};
    const QByteArray file = exportedImageFile(picture, ExportFormat::Bitmap, bitmapSource);
    EXPECT_EQ(file.mid(38, 8), QByteArray(reinterpret_cast<const char*>(fields), 8));
    // PNG and TIFF copies take the resolution the bitmap states.
    EXPECT_NEAR(
        fileResolutionOf(bytesOf(exportedImageFile(picture, ExportFormat::Png, bitmapSource)))->horizontal,
        1.0, 1e-9);
}

} // namespace
} // namespace kg
