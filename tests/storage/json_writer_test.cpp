#include "storage/file_json.h"
#include "storage/json_writer.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>
#include <sstream>

namespace kg {
namespace {

TEST(JsonWriter, EscapesOnlyQuotesBackslashesAndControlCharacters)
{
    const struct {
        std::string_view text;
        std::string_view json;
    } cases[] = {
        {"", R"("")"},
        {"C:\\cells\\a.bmp", R"("C:\\cells\\a.bmp")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {std::string_view("\0a\x1f", 3), R"("\u0000a\u001f")"},
        {"tab\tline\n", R"("tab\u0009line\u000a")"},
        {"Zo\u00eb \u2713", "\"Zo\u00eb \u2713\""},
    };
    for (const auto& c : cases) {
        JsonWriter json;
        json.string(c.text);
        EXPECT_EQ(json.take(), std::string(c.json) + "\n") << c.json;
    }
}

std::string projectJson(const ProjectFile& file)
{
    std::ostringstream out;
    writeProjectJson(out, file);
    return out.str();
}

// Text of many chunks comes out as that of one: a large project's is a small one's
// with more lines of marks.
TEST(ProjectJson, ALargeProjectIsWrittenAsASmallOneWithMoreLines)
{
    ProjectFile file = decodeProject(test::fixtureBytes("full.kgx"), true);
    file.Marks.resize(2);
    const std::string small = projectJson(file);
    const std::size_t markLine = small.find("\n    {\"Chromosome\"");
    ASSERT_NE(markLine, std::string::npos);
    const std::size_t lineEnd = small.find('\n', markLine + 1);

    constexpr std::size_t marks = 20000; // some 2 MB of text
    file.Marks.resize(marks + 1, file.Marks[1]);
    std::string expected = small;
    std::string moreLines;
    for (std::size_t m = 2; m <= marks; ++m)
        moreLines += "," + small.substr(markLine, lineEnd - markLine);
    expected.insert(lineEnd, moreLines);
    const std::string count = "\"MarkCount\": 1,";
    expected.replace(expected.find(count), count.size(), "\"MarkCount\": 20000,");
    EXPECT_EQ(projectJson(file), expected);
}

} // namespace
} // namespace kg
