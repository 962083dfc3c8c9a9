#include "storage/points_list_file.h"

#include "storage/storage_errors.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

using test::fixtureBytes;

std::string lines(std::initializer_list<const char*> items)
{
    std::string bytes;
    for (const char* item : items)
        bytes += std::string(item) + "\r\n";
    return bytes;
}

bool refused(const std::string& bytes)
{
    try {
        decodePointsList(bytes);
    } catch (const FormatError& error) {
        // Every refusal says why, at an item that is in the file.
        EXPECT_FALSE(error.reason().empty());
        EXPECT_LE(error.position(), bytes.size());
        return true;
    }
    return false;
}

TEST(PointsListFile, ReadsTypesAndFormats)
{
    const PointsListFile file = decodePointsList(fixtureBytes("full.pnt"));
    ASSERT_EQ(file.PointTypes.size(), 3u);
    const PointType& segment = file.PointTypes[1];
    EXPECT_TRUE(segment.IsSegment);
    EXPECT_FALSE(segment.Neighboring);
    EXPECT_EQ(segment.Name, "Begin FISH signal");
    EXPECT_EQ(segment.EndName, "End FISH signal");
    EXPECT_TRUE(segment.CustomColor);
    EXPECT_EQ(segment.Color, 0x00FF0000u);
    EXPECT_TRUE(file.PointTypes[2].Neighboring);
    EXPECT_EQ(file.PointTypes[2].Name, "satellite of Zo\u00eb");
    EXPECT_EQ(file.PointTypes[0].EndName, "");

    ASSERT_EQ(file.ReportFormats.size(), 2u);
    const ReportFormat& format = file.ReportFormats[1];
    EXPECT_EQ(format.Name, "Everything");
    EXPECT_EQ(format.GeneralSelection, 255);
    EXPECT_EQ(format.HetEuSelection, 63);
    EXPECT_EQ(format.TypeSelection[1], 3);
    EXPECT_EQ(format.TypeSelection[2], static_cast<std::int16_t>(0x801C));
    EXPECT_EQ(format.TypeSelection[9], -32768);
}

TEST(PointsListFile, SavingAReadFileWritesTheSameBytes)
{
    for (const char* name : {"empty.pnt", "full.pnt"}) {
        const std::string bytes = fixtureBytes(name);
        EXPECT_EQ(resavedPointsList(bytes), bytes) << name;
    }
    EXPECT_EQ(fixtureBytes("empty.pnt"), lines({"\"KaryographerPoints\"", "3", "0", "0"}));
}

TEST(PointsListFile, WritesSegmentMasksSignedAndACopyWithoutFormats)
{
    MeasuringSet set;
    set.PointTypeCount = 1;
    set.pointType(1) = PointType{true, false, "Begin band", "End band", false, 0};
    ReportFormat format;
    format.Name = "seg";
    format.TypeSelection[1] = static_cast<std::int16_t>(0x8004);
    const std::string full = encodePointsList(set, std::span(&format, 1));
    EXPECT_NE(full.find("\r\n\"seg\"\r\n0\r\n0\r\n-32764\r\n0\r\n"), std::string::npos);

    const std::string copy = encodePointsList(set, {});
    EXPECT_EQ(copy, lines({"\"KaryographerPoints\"", "3", "1", "#TRUE#", "#FALSE#", "\"Begin band\"",
                           "\"End band\"", "#FALSE#", "0", "0"}));
}

TEST(PointsListFile, RefusesWhatIsNotAPointsList)
{
    const std::string valid = fixtureBytes("full.pnt");
    const char* const head = "\"KaryographerPoints\"\r\n3\r\n";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"WrongMagic", lines({"\"KaryographerPoint\"", "3", "0", "0"})},
        {"MagicInOtherCase", lines({"\"karyographerpoints\"", "3", "0", "0"})},
        {"UnquotedMagic", lines({"KaryographerPoints", "3", "0", "0"})},
        {"OtherVersion", lines({"\"KaryographerPoints\"", "3.5", "0", "0"})},
        {"ProjectFile", fixtureBytes("full.kgx")},
        {"TenTypes", std::string(head) + lines({"10"})},
        {"NegativeTypeCount", std::string(head) + lines({"-1", "0"})},
        {"TwentySixFormats", std::string(head) + lines({"0", "26"})},
        {"BooleanInOtherCase",
         std::string(head) + lines({"1", "#True#", "#FALSE#", "\"a\"", "\"\"", "#FALSE#", "0", "0"})},
        {"QuoteInsideText",
         std::string(head) + lines({"1", "#FALSE#", "#FALSE#", "\"a\"b\"", "\"\"", "#FALSE#", "0", "0"})},
        {"ColourBeyond32Bits", std::string(head) + lines({"1", "#FALSE#", "#FALSE#", "\"a\"", "\"\"",
                                                          "#FALSE#", "4294967296", "0"})},
        {"GeneralMaskBeyondAByte", std::string(head) + lines({"0", "1", "\"f\"", "256", "0", "0", "0", "0",
                                                              "0", "0", "0", "0", "0", "0"})},
        {"TypeMaskBeyond16Bits", std::string(head) + lines({"0", "1", "\"f\"", "0", "0", "32768", "0", "0",
                                                            "0", "0", "0", "0", "0", "0"})},
        {"BlankInNumber", std::string(head) + lines({" 0", "0"})},
        {"CarriageReturnInText",
         std::string(head) + lines({"1", "#FALSE#", "#FALSE#", "\"a\rb\"", "\"\"", "#FALSE#", "0", "0"})},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(refused(c.bytes)) << c.name;

    // A file that ends early, anywhere before its last item (which may lack its line end).
    const std::size_t lastItem = valid.rfind("\r\n", valid.size() - 3) + 2;
    for (std::size_t length = 0; length < lastItem; ++length)
        EXPECT_TRUE(refused(valid.substr(0, length))) << "cut after " << length << " bytes";
}

TEST(PointsListFile, TheLastLineMayLackItsLineEnd)
{
    const std::string valid = fixtureBytes("full.pnt");
    for (const std::size_t cut : {1, 2}) {
        const std::string edited = valid.substr(0, valid.size() - cut);
        EXPECT_FALSE(refused(edited)) << cut;
        EXPECT_EQ(resavedPointsList(edited), valid) << "written with its line ends, as before";
    }
}

TEST(PointsListFile, AcceptsBareLineFeeds)
{
    std::string unix;
    for (const char c : fixtureBytes("full.pnt")) {
        if (c != '\r')
            unix.push_back(c);
    }
    EXPECT_EQ(resavedPointsList(unix), fixtureBytes("full.pnt"));
}

TEST(PointsListFile, RefusesToWriteTextTheFileCannotHold)
{
    const struct {
        const char* name;
        std::string typeName;
        std::string formatName;
        const char* message;
    } cases[] = {
        {"QuoteInTypeName", "say \"hi\"", "f",
         "The name of point type 1 contains \"\"\", which a points-list file cannot store."},
        {"LineBreakInFormatName", "t", "a\nb",
         "The name of report format 1 contains a line break, which a points-list file cannot store."},
        {"OutsideTheCodePage", "\u0394 band", "f",
         "The name of point type 1 contains \"\u0394\", which a points-list file cannot store."},
    };
    for (const auto& c : cases) {
        MeasuringSet set;
        set.PointTypeCount = 1;
        set.pointType(1).Name = c.typeName;
        ReportFormat format;
        format.Name = c.formatName;
        try {
            encodePointsList(set, std::span(&format, 1));
            ADD_FAILURE() << c.name << " was written";
        } catch (const SaveRefusedError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
    }
}

} // namespace
} // namespace kg
