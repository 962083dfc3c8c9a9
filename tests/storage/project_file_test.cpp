#include "storage/project_file.h"

#include "storage/storage_errors.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>

#include <limits>

namespace kg {
namespace {

using test::fixtureBytes;

constexpr std::size_t emptyCountsOffset = 61; // where N stands in empty.kgx

std::string le16(int value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

std::string le32(std::int64_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// empty.kgx with other counts, and as many zero-filled records as they announce.
std::string withCounts(int chromosomeNumber, int events, std::int64_t marks = 0, std::int64_t notes = 0)
{
    std::string bytes = fixtureBytes("empty.kgx").substr(0, emptyCountsOffset);
    bytes += le16(chromosomeNumber) +
             std::string(35 * static_cast<std::size_t>(std::max(chromosomeNumber - 1, 0)), '\0');
    bytes += le16(events) + std::string(12 * static_cast<std::size_t>(std::max(events, 0)), '\0');
    return bytes + le32(marks) + le32(notes);
}

bool refused(const std::string& bytes, bool commentsAvailable = true)
{
    try {
        decodeProject(bytes, commentsAvailable);
    } catch (const FormatError& error) {
        // Every refusal says why, at a position that is in the file.
        EXPECT_FALSE(error.reason().empty());
        EXPECT_LE(error.position(), bytes.size());
        return true;
    }
    return false;
}

TEST(ProjectFile, ARefusalSaysWhyAndWhereTheReaderStopped)
{
    const std::string empty = fixtureBytes("empty.kgx");
    const struct {
        std::string bytes;
        std::string reason;
        std::size_t position;
    } cases[] = {
        {"karyographer" + empty.substr(12), "the file does not start with the project magic", 12},
        {empty.substr(0, 14), "the file ends inside a field", 12},
        {withCounts(103, 0), "the chromosome count is out of range", emptyCountsOffset + 2},
        {withCounts(1, 0, 1000), "a count is more than the rest of the file holds", emptyCountsOffset + 8},
    };
    for (const auto& c : cases) {
        try {
            decodeProject(c.bytes, true);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const FormatError& error) {
            EXPECT_EQ(error.reason(), c.reason);
            EXPECT_EQ(error.position(), c.position) << c.reason;
        }
    }
}

TEST(ProjectFile, ReadsEveryFieldInItsPlace)
{
    const ProjectFile file = decodeProject(fixtureBytes("full.kgx"), true);
    EXPECT_EQ(file.Version, 3.01f);
    EXPECT_EQ(file.ImageResolution, 118.11f);
    EXPECT_EQ(file.Magnification, 630.0f);
    EXPECT_EQ(file.ImagePath, "C:\\cells\\cell01.bmp");
    EXPECT_EQ(file.SetID, "cell01");
    EXPECT_EQ(file.PointsFilePath, "C:\\cells\\types.pnt");
    EXPECT_EQ(file.ChromosomeNumber, 3);

    ASSERT_EQ(file.Chromosomes.size(), 3u);
    const ChromosomeRecord& first = file.Chromosomes[1];
    EXPECT_EQ(first.TotalLength, 130.5f);
    EXPECT_EQ(first.CentromereMarked, 1);
    EXPECT_EQ(first.CentromerePos, 40.25f);
    EXPECT_EQ(first.FirstEvent, 1.0f);
    EXPECT_EQ(first.LastEvent, 3.0f);
    EXPECT_TRUE(first.ShortArmFirst);
    EXPECT_EQ(first.ShortEu, 30.0f);
    EXPECT_EQ(first.ShortHet, 10.25f);
    EXPECT_EQ(first.LongEu, 80.0f);
    EXPECT_EQ(first.LongHet, 10.25f);
    EXPECT_FALSE(file.Chromosomes[2].ShortArmFirst);

    ASSERT_EQ(file.TraceEvents.size(), 5u);
    const TraceEvent& point = file.TraceEvents[3];
    EXPECT_EQ(point.Type, 1);
    EXPECT_EQ(point.Position, 75.5f);
    EXPECT_EQ(point.Kind, 0);
    EXPECT_EQ(point.DistanceOff, 2.5f);
    EXPECT_EQ(file.TraceEvents[4].Kind, OpensStretch);

    ASSERT_EQ(file.Marks.size(), 8u);
    const Mark& pointMark = file.Marks[5];
    EXPECT_EQ(pointMark.Chromosome, 1);
    EXPECT_TRUE(pointMark.NoLine);
    EXPECT_EQ(pointMark.Color, 0x00808000);
    EXPECT_EQ(pointMark.Code, 1);
    EXPECT_EQ(pointMark.X, 61.0f);
    EXPECT_EQ(pointMark.Y, 14.5f);
    EXPECT_FALSE(file.Marks[4].NoLine);
    EXPECT_EQ(file.Marks[4].Color, markColors::heterochromatin);
    EXPECT_EQ(file.Marks[4].Code, codes::skippedSegment);

    ASSERT_EQ(file.TextNotes.size(), 2u);
    const TextNote& note = file.TextNotes[1];
    EXPECT_EQ(note.Text, "Zo\u00eb");
    EXPECT_EQ(note.FontName, "Times New Roman");
    EXPECT_FALSE(note.Bold);
    EXPECT_TRUE(note.Italic);
    EXPECT_EQ(note.FontSize, 9);
    EXPECT_TRUE(note.Strikethrough);
    EXPECT_FALSE(note.Underline);
    EXPECT_EQ(note.X, 300.0f);
    EXPECT_EQ(note.Y, 7.25f);
    EXPECT_TRUE(file.TextNotes[0].Bold);
    EXPECT_EQ(file.TextNotes[0].Color, 0x000000FF);

    EXPECT_EQ(file.Comments.kind, CommentsBlock::Kind::RichText);
    EXPECT_EQ(file.Comments.bytes, "<p>Good <b>spread</b>, zo\u00eb \u2713</p>");
}

TEST(ProjectFile, SavingAReadFileWritesTheSameBytes)
{
    for (const char* name : {"empty.kgx", "full.kgx"}) {
        const std::string bytes = fixtureBytes(name);
        EXPECT_EQ(resavedProject(bytes), bytes) << name;
    }
}

TEST(ProjectFile, EmptyProjectHasTheHeaderStringsAndFourCounts)
{
    MeasuringSet set;
    set.ImageResolution = 100;
    set.Magnification = 1000;
    set.ImagePath = "C:\\cells\\cell01.bmp";
    set.ChromosomeNumber = 1;
    const std::string bytes = encodeProject(set, nullptr);
    EXPECT_EQ(bytes.size(), 12u + 4 + 4 + 4 + (19 + 2) + (6 + 2) + (6 + 2) + 2 + 2 + 4 + 4);
    EXPECT_EQ(bytes, fixtureBytes("empty.kgx"));
}

TEST(ProjectFile, ReadsTheOldFormatWithItsLiteralTracingColours)
{
    const std::string bytes = fixtureBytes("old_format.kgx");
    EXPECT_EQ(projectVersionOf(bytes), ProjectVersion::Old);
    const ProjectFile file = decodeProject(bytes, true);
    EXPECT_EQ(file.Version, 3.0f);
    ASSERT_EQ(file.Marks.size(), 5u);
    EXPECT_EQ(file.Marks[1].Color, markColors::euchromatin);
    EXPECT_EQ(file.Marks[2].Color, markColors::heterochromatin);
    EXPECT_EQ(file.Marks[3].Color, 0x00808000);
    EXPECT_EQ(file.Marks[4].Color, 0x00FF00FE);

    // Saved again it is a current file, and the older program's comments are kept byte for byte.
    const std::string again = resavedProject(bytes);
    EXPECT_EQ(projectVersionOf(again), ProjectVersion::Current);
    EXPECT_EQ(file.Comments.kind, CommentsBlock::Kind::Foreign);
    ASSERT_EQ(file.Comments.bytes.size(), 200u);
    EXPECT_EQ(again.substr(again.size() - 200), bytes.substr(bytes.size() - 200));
    EXPECT_EQ(decodeProject(again, true).Marks[2].Color, markColors::heterochromatin);
}

struct CountCase {
    const char* name;
    std::string bytes;
    bool accepted;
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class ProjectCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(ProjectCounts, AreCheckedBeforeAnythingIsRead)
{
    EXPECT_EQ(refused(GetParam().bytes), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ProjectCounts,
    ::testing::Values(
        CountCase{"NoChromosome", withCounts(1, 0), true},
        CountCase{"AllChromosomes", withCounts(102, 0), true},
        CountCase{"ChromosomeCounterZero", withCounts(0, 0), false},
        CountCase{"ChromosomeCounterNegative", withCounts(-1, 0), false},
        CountCase{"OneChromosomeTooMany", withCounts(103, 0), false},
        CountCase{"AllPoints", withCounts(1, 10001), true},
        CountCase{"OnePointTooMany", withCounts(1, 10002), false},
        CountCase{"NegativePoints", withCounts(1, -1), false},
        CountCase{"NegativeMarks", withCounts(1, 0, -1), false},
        // Counts that would allocate gigabytes before failing.
        CountCase{"MarksBeyondTheFile", withCounts(1, 0, std::numeric_limits<std::int32_t>::max()), false},
        CountCase{"NotesBeyondTheFile", withCounts(1, 0, 0, std::numeric_limits<std::int32_t>::max()), false},
        CountCase{"NegativeNotes", withCounts(1, 0, 0, -1), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProjectFile, AcceptsOnlyTheMagicAndTheTwoVersions)
{
    const std::string bytes = fixtureBytes("empty.kgx");
    auto withVersion = [&](const char(&version)[5]) {
        return bytes.substr(0, 12) + std::string(version, 4) + bytes.substr(16);
    };
    EXPECT_FALSE(refused(withVersion("\xD7\xA3\x40\x40")));  // 3.01
    EXPECT_FALSE(refused(withVersion("\x00\x00\x40\x40")));  // 3.0
    EXPECT_TRUE(refused(withVersion("\xAE\x47\x41\x40")));   // 3.02
    EXPECT_TRUE(refused(withVersion("\xD8\xA3\x40\x40")));   // next float above 3.01
    EXPECT_TRUE(refused("karyographer" + bytes.substr(12))); // the magic is case-sensitive
    EXPECT_TRUE(refused(""));
}

TEST(ProjectFile, RefusesATruncationAtEveryByte)
{
    const std::string bytes = fixtureBytes("full.kgx");
    const std::size_t commentsStart = bytes.size() - decodeProject(bytes, true).Comments.bytes.size() - 10;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string cut = bytes.substr(0, length);
        if (length == commentsStart)
            EXPECT_EQ(decodeProject(cut, true).Comments.kind, CommentsBlock::Kind::None);
        else
            EXPECT_TRUE(refused(cut)) << "cut after " << length << " bytes";
    }
}

TEST(ProjectFile, ReadsNoCommentsWhereTheyAreUnavailable)
{
    const std::string bytes = fixtureBytes("full.kgx") + "anything";
    const ProjectFile file = decodeProject(bytes, false);
    EXPECT_EQ(file.Comments.kind, CommentsBlock::Kind::None);

    MeasuringSet set;
    applyProjectFile(decodeProject(bytes, false), set);
    set.ChromosomeNumber += 1; // as preparing the next chromosome leaves it
    const std::string written = encodeProject(set, nullptr);
    EXPECT_EQ(written, bytes.substr(0, written.size()));
    EXPECT_EQ(decodeProject(written, true).Comments.kind, CommentsBlock::Kind::None);
}

TEST(ProjectFile, KeepsABlockOfALaterVersionVerbatim)
{
    const std::string block = "KGRT" + le16(2) + "future content";
    const ProjectFile file = decodeProject(fixtureBytes("empty.kgx") + block, true);
    EXPECT_EQ(file.Comments.kind, CommentsBlock::Kind::Foreign);
    EXPECT_EQ(file.Comments.bytes, block);
}

TEST(ProjectFile, StringEndsAtTheFirstE9)
{
    // "Café" as the older program wrote it: the reader takes "Caf", skips the second
    // E9 as the terminator's high byte, and the next string starts with the 00.
    std::string bytes = fixtureBytes("empty.kgx");
    bytes.replace(45, 8, "Caf\xE9\xE9\x00", 6);
    const ProjectFile file = decodeProject(bytes, true);
    EXPECT_EQ(file.SetID, "Caf");
    EXPECT_EQ(file.PointsFilePath, std::string("\0(None)", 7));
}

TEST(ProjectFile, WritesPathsThatTheCodePageCannotHoldAsEscapes)
{
    MeasuringSet set;
    set.ChromosomeNumber = 1;
    set.ImagePath = "/data/caf\u00e9/\u03a9<1>.bmp";
    set.PointsFilePath = "/data/\u4e2d.pnt";
    set.TextNotes.push_back(TextNote{"ok", "\u6977\u4f53", false, 0, false, 10, false, false, 0, 0});
    const std::string bytes = encodeProject(set, nullptr);
    EXPECT_NE(bytes.find("/data/caf<U+00E9>/<U+03A9><U+003C>1>.bmp\xE9"), std::string::npos);
    const ProjectFile file = decodeProject(bytes, true);
    EXPECT_EQ(file.ImagePath, set.ImagePath);
    EXPECT_EQ(file.PointsFilePath, set.PointsFilePath);
    EXPECT_EQ(file.TextNotes[0].FontName, set.TextNotes[0].FontName);
}

TEST(ProjectFile, RefusesToWriteWhatCouldNotBeReadBack)
{
    struct Case {
        const char* name;
        void (*change)(MeasuringSet&);
        const char* message;
    };
    const Case cases[] = {
        {"SetIdWithTheTerminator", [](MeasuringSet& s) { s.SetID = "Caf\u00e9"; },
         "The set ID contains \"\u00e9\", which a project file cannot store."},
        {"SetIdOutsideTheCodePage", [](MeasuringSet& s) { s.SetID = "\u03a9-1"; },
         "The set ID contains \"\u03a9\", which a project file cannot store."},
        {"NoteOutsideTheCodePage",
         [](MeasuringSet& s) {
             s.TextNotes = {TextNote{}, TextNote{"\u2192", "Arial"}};
         },
         "Text annotation 2 contains \"\u2192\", which a project file cannot store."},
        {"SetIdNotUtf8", [](MeasuringSet& s) { s.SetID = "\xC3"; },
         "The set ID is not valid text and cannot be saved."},
        {"NoChromosomePrepared", [](MeasuringSet& s) { s.ChromosomeNumber = 0; },
         "The project cannot be saved: its chromosome counter (0) is out of range."},
        {"PointCountAboveTheLimit", [](MeasuringSet& s) { s.TraceEventCount = 10002; },
         "The project cannot be saved: its point count (10002) is out of range."},
    };
    for (const Case& c : cases) {
        MeasuringSet set;
        set.ChromosomeNumber = 1;
        c.change(set);
        try {
            encodeProject(set, nullptr);
            ADD_FAILURE() << c.name << " was written";
        } catch (const SaveRefusedError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.name;
        }
    }
}

TEST(ProjectFile, CompactingDropsDeletedMarksAndKeepsTheOrder)
{
    MeasuringSet set;
    set.ChromosomeNumber = 1;
    for (std::int16_t chromosome : {1, 0, 2, 0, 0, 3})
        set.appendMark(Mark{chromosome, 0, 0, false, 0, static_cast<float>(set.markCount()), 0});
    compactMarks(set);
    ASSERT_EQ(set.markCount(), 3);
    EXPECT_EQ(set.Marks[1].X, 0.0f);
    EXPECT_EQ(set.Marks[2].X, 2.0f);
    EXPECT_EQ(set.Marks[3].X, 5.0f);
    EXPECT_EQ(decodeProject(encodeProject(set, nullptr), true).Marks.size(), 4u);
}

} // namespace
} // namespace kg
