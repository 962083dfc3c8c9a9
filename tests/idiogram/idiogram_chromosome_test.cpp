#include "idiogram/idiogram_drawing.h"
#include "idiogram/retained_picture.h"
#include "picture_pixels.h"
#include "test_set.h"

#include <gtest/gtest.h>
#include <vector>

namespace kg {
namespace {

using test::addChromosome;
using test::colorAt;
using test::definePointType;
using test::euColor;
using test::hex;
using test::TestEvent;

const std::string white = "0xFFFFFF";
constexpr Color custom = 0x00123456;

// Chromosome 1 drawn right after the scale, as the only chromosome of its set: a 500-pixel
// bar at x = 30 to 32, an event at position P (of 100) at y = 5 P + 10.
class OneChromosome : public ::testing::Test {
protected:
    bool draw(double barLength = 500, double setLength = 100)
    {
        picture.setPen({15, 510});
        return drawIdiogramChromosome(picture, set, euColor, 1, barLength, setLength);
    }
    std::string at(int x, int y) const { return colorAt(picture.image(), x, y); }

    MeasuringSet set;
    RetainedPicture picture;
};

TEST_F(OneChromosome, BodyIsAnOutlinedBarInTheEuchromatinColourAndLeavesThePenAtItsFarCorner)
{
    addChromosome(set, 100, {{codes::euchromatinBegins, 0}, {codes::heterochromatinBegins, 40}});
    EXPECT_TRUE(draw(375));
    for (int y = 9; y <= 386; ++y) {
        for (int x = 29; x <= 33; ++x) {
            const bool side = (x == 30 || x == 32) && y >= 10 && y <= 385;
            const bool end = (y == 10 || y == 385) && x >= 30 && x <= 32;
            ASSERT_EQ(at(x, y), side || end ? hex(euColor) : white) << x << "," << y;
        }
    }
    EXPECT_EQ(picture.pen(), (PointF{32, 385}));
}

struct CentromereCase {
    const char* name;
    bool shortArmFirst;
    float length;
    double barLength;
    double setLength;
    int y;
    friend void PrintTo(const CentromereCase& c, std::ostream* os) { *os << c.name; }
};

class CentromerePlace : public OneChromosome, public ::testing::WithParamInterface<CentromereCase> {};

TEST_P(CentromerePlace, IsARedDiscWithTheShortArmAtTheTop)
{
    const CentromereCase& c = GetParam();
    addChromosome(set, c.length, {{codes::centromere, c.length / 4}}, c.shortArmFirst);
    EXPECT_TRUE(draw(c.barLength, c.setLength));
    const std::string red = hex(colors::red);
    for (int dx = -5; dx <= 5; ++dx)
        EXPECT_EQ(at(31 + dx, c.y), red) << dx;
    EXPECT_EQ(at(31, c.y - 5), red);
    EXPECT_EQ(at(31, c.y + 5), red);
    EXPECT_NE(at(37, c.y), red);
    EXPECT_NE(at(31, c.y - 6), red);
    EXPECT_NE(at(31, c.y + 6), red);
    EXPECT_EQ(picture.pen().x, 31);
}

INSTANTIATE_TEST_SUITE_P(
    Tracings, CentromerePlace,
    ::testing::Values(CentromereCase{"FromTheShortArm", true, 100, 500, 100, 135},
                      CentromereCase{"FromTheLongArmMirrored", false, 100, 500, 100, 385},
                      // A quarter of the set's length is 31.25 pixels of a 125-pixel bar.
                      CentromereCase{"ShareOfALongerSet", true, 100, 125, 400, 41},
                      CentromereCase{"MirroredInItsOwnBar", false, 100, 125, 400, 104}),
    [](const auto& info) { return std::string(info.param.name); });

struct PointColourCase {
    int type;
    Color color;
    friend void PrintTo(const PointColourCase& c, std::ostream* os) { *os << "type " << c.type; }
};

class PointMark : public OneChromosome, public ::testing::WithParamInterface<PointColourCase> {};

TEST_P(PointMark, IsAFilledCircleInItsTypesPaletteColour)
{
    const PointColourCase& c = GetParam();
    definePointType(set, c.type, false);
    addChromosome(set, 100, {{c.type, 50}});
    EXPECT_TRUE(draw());
    for (int dx = -3; dx <= 3; ++dx)
        EXPECT_EQ(at(31 + dx, 260), hex(c.color)) << dx;
    EXPECT_EQ(at(31, 257), hex(c.color));
    EXPECT_EQ(at(31, 263), hex(c.color));
    EXPECT_EQ(at(35, 260), white);
    EXPECT_EQ(at(31, 256), white);
}

INSTANTIATE_TEST_SUITE_P(Palette, PointMark,
                         ::testing::Values(PointColourCase{1, 0xFF00FF}, PointColourCase{2, 0x0000FF},
                                           PointColourCase{3, 0xFFFF00}, PointColourCase{4, 0x00FF00},
                                           PointColourCase{5, 0xFF0000}, PointColourCase{6, 0x808080},
                                           PointColourCase{7, 0xC0C0C0}, PointColourCase{8, 0x008080},
                                           PointColourCase{9, 0x800080}));

TEST_F(OneChromosome, SegmentEndsWithoutOwnColourAreTwoOutlineCircles)
{
    definePointType(set, 4, true);
    addChromosome(set, 100, {{4, 20, OpensStretch}, {4, 60, ClosesStretch}});
    EXPECT_TRUE(draw());
    const std::string green = hex(0x00FF00);
    for (int y : {110, 310}) {
        EXPECT_EQ(at(28, y), green) << y;
        EXPECT_EQ(at(34, y), green) << y;
        EXPECT_EQ(at(31, y - 3), green) << y;
        EXPECT_EQ(at(31, y + 3), green) << y;
        EXPECT_EQ(at(31, y), white) << y;
    }
    EXPECT_EQ(at(31, 200), white);
    EXPECT_EQ(at(30, 200), hex(euColor));
}

TEST_F(OneChromosome, SegmentWithOwnColourIsOneRectangleBetweenItsEnds)
{
    definePointType(set, 4, true, true, custom);
    addChromosome(set, 100, {{4, 20, OpensStretch}, {4, 60, ClosesStretch}});
    EXPECT_TRUE(draw());
    for (int y : {110, 310}) {
        for (int x = 30; x <= 32; ++x)
            EXPECT_EQ(at(x, y), hex(custom)) << x << "," << y;
        EXPECT_EQ(at(34, y), white) << y;
    }
    EXPECT_EQ(at(30, 200), hex(custom));
    EXPECT_EQ(at(32, 200), hex(custom));
    EXPECT_EQ(at(31, 200), white);
    EXPECT_EQ(at(30, 109), hex(euColor));
    EXPECT_EQ(at(30, 311), hex(euColor));
}

TEST_F(OneChromosome, SegmentEndsInsideAColouredStretchAreSkippedButPointsAreNot)
{
    definePointType(set, 4, true, true, custom);
    definePointType(set, 6, true);
    definePointType(set, 7, false);
    addChromosome(set, 100,
                  {{4, 20, OpensStretch},
                   {6, 40, OpensStretch},
                   {7, 50},
                   {4, 60, ClosesStretch},
                   {6, 80, ClosesStretch}});
    EXPECT_TRUE(draw());
    EXPECT_EQ(at(34, 210), white);
    EXPECT_EQ(at(34, 410), hex(0x808080));
    EXPECT_EQ(at(31, 260), hex(0xC0C0C0));
    EXPECT_EQ(at(30, 300), hex(custom));
}

struct PairingCase {
    const char* name;
    std::vector<TestEvent> events;
    std::vector<TestEvent> nextChromosome;
    bool drawn;
    friend void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.name; }
};

class SegmentPairing : public OneChromosome, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(SegmentPairing, FindsEachEndsPartnerOnItsOwnChromosomeOrFails)
{
    definePointType(set, 4, true, true, custom);
    definePointType(set, 5, true, true, custom);
    addChromosome(set, 100, GetParam().events);
    addChromosome(set, 100, GetParam().nextChromosome);
    EXPECT_EQ(draw(), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SegmentPairing,
    ::testing::Values(
        PairingCase{
            "OneAfterAnother",
            {{4, 10, OpensStretch}, {4, 20, ClosesStretch}, {4, 30, OpensStretch}, {4, 40, ClosesStretch}},
            {},
            true},
        PairingCase{
            "Overlapping",
            {{4, 10, OpensStretch}, {4, 20, OpensStretch}, {4, 30, ClosesStretch}, {4, 40, ClosesStretch}},
            {},
            false},
        PairingCase{
            "OtherTypeInside",
            {{4, 10, OpensStretch}, {5, 20, OpensStretch}, {5, 30, ClosesStretch}, {4, 40, ClosesStretch}},
            {},
            true},
        PairingCase{"EndBeforeBeginning", {{4, 10, ClosesStretch}, {4, 30, OpensStretch}}, {}, true},
        PairingCase{"OtherTypesEndIsNoPartner", {{4, 10, OpensStretch}, {5, 30, ClosesStretch}}, {}, false},
        PairingCase{"PartnerOnTheNextChromosome", {{4, 10, OpensStretch}}, {{4, 30, ClosesStretch}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdiogramDataErrorMessage, NamesTheChromosomeInMarkingOrder)
{
    const Message message = idiogramDataErrorMessage(12);
    EXPECT_EQ(message.title, "Data Error");
    EXPECT_EQ(message.text, "An unexpected error was encountered while generating\n"
                            "a drawing of chromosome #12 (marking order).  \n"
                            "Please remeasure this chromosome and try again.");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

} // namespace
} // namespace kg
