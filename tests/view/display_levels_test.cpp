#include "view/display_levels.h"
#include "view/view_renderer.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

QImage grey16(std::initializer_list<std::uint16_t> values)
{
    QImage image(static_cast<int>(values.size()), 1, QImage::Format_Grayscale16);
    auto* row = reinterpret_cast<std::uint16_t*>(image.scanLine(0));
    std::copy(values.begin(), values.end(), row);
    return image;
}

int shownGrey(const QImage& image, const DisplayLookup& lookup, int x)
{
    return qGray(renderPicture(image, lookup, Canvas{}).pixel(x, 0));
}

TEST(DisplayLevels, A16BitImageIsStretchedFromItsMinimumToItsMaximum)
{
    const QImage image = grey16({1000, 3000, 5000, 2000});
    const ImageLevels levels = levelsOf(image);
    EXPECT_EQ(levels.depthMaximum, 65535);
    EXPECT_EQ(levels.minimum, 1000);
    EXPECT_EQ(levels.maximum, 5000);
    EXPECT_EQ(levels.histogram[1000 / 256] + levels.histogram[3000 / 256] + levels.histogram[5000 / 256] +
                  levels.histogram[2000 / 256],
              4u);
    const DisplayRange range = initialRange(image, levels);
    EXPECT_EQ(range, (DisplayRange{1000, 5000}));
    const DisplayLookup lookup(image, range);
    EXPECT_EQ(shownGrey(image, lookup, 0), 0);
    EXPECT_EQ(shownGrey(image, lookup, 1), 128); // halfway, rounded
    EXPECT_EQ(shownGrey(image, lookup, 2), 255);
    EXPECT_EQ(shownGrey(image, lookup, 3), 64);
}

TEST(DisplayLevels, AConstantImageKeepsItsOwnGreyInsteadOfAStretch)
{
    const QImage image = grey16({777, 777});
    const ImageLevels levels = levelsOf(image);
    EXPECT_EQ(stretchedRange(levels), (DisplayRange{0, 65535}));
    EXPECT_EQ(shownGrey(image, DisplayLookup(image, initialRange(image, levels)), 0), 3); // 777 of 65535
}

TEST(DisplayLevels, EightBitImagesShowAsStoredUntilTheRangeChanges)
{
    QImage grey(2, 1, QImage::Format_Grayscale8);
    grey.scanLine(0)[0] = 50;
    grey.scanLine(0)[1] = 150;
    const ImageLevels levels = levelsOf(grey);
    EXPECT_EQ(levels.minimum, 50);
    EXPECT_EQ(levels.maximum, 150);
    const DisplayLookup asStored(grey, initialRange(grey, levels));
    EXPECT_TRUE(asStored.identity());
    EXPECT_EQ(shownGrey(grey, asStored, 0), 50);

    const DisplayLookup stretched(grey, stretchedRange(levels));
    EXPECT_EQ(shownGrey(grey, stretched, 0), 0);
    EXPECT_EQ(shownGrey(grey, stretched, 1), 255);

    // Colour images map each channel, indexed ones their palette.
    QImage colour(1, 1, QImage::Format_RGB32);
    colour.setPixel(0, 0, qRgb(50, 100, 150));
    const QRgb shown = renderPicture(colour, stretched, Canvas{}).pixel(0, 0);
    EXPECT_EQ(shown, qRgb(0, 128, 255));
    QImage indexed(1, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(50, 100, 150)});
    indexed.setPixel(0, 0, 0);
    EXPECT_EQ(renderPicture(indexed, stretched, Canvas{}).pixel(0, 0), shown);
}

TEST(DisplayLevels, ARangeIsKeptInsideTheDepthWithItsMaximumAboveItsMinimum)
{
    ImageLevels eightBit;
    ImageLevels sixteenBit;
    sixteenBit.depthMaximum = 65535;
    const struct {
        DisplayRange asked;
        const ImageLevels& levels;
        DisplayRange valid;
    } cases[] = {
        {{-5, 300}, eightBit, {0, 255}},
        {{200, 100}, eightBit, {200, 201}},
        {{255, 255}, eightBit, {254, 255}},
        {{1000, 70000}, sixteenBit, {1000, 65535}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validRange(c.asked, c.levels), c.valid) << c.asked.minimum << ".." << c.asked.maximum;
}

} // namespace
} // namespace kg
