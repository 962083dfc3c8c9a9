#include "storage/file_text.h"

#include "storage/storage_errors.h"
#include "storage/windows1252.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(Windows1252, EveryByteReadsBackAsItself)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    const std::string text = fromWindows1252(all);
    EXPECT_EQ(storableText(text, U"", "Text", "file"), all);
    EXPECT_EQ(fromWindows1252("\x80\x81\x9F\xE9"), "\u20AC\u0081\u0178\u00E9");
}

TEST(Windows1252, RefusesWhatIsNotUtf8)
{
    for (const char* malformed :
         {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "a\xE2\x82"})
        EXPECT_FALSE(utf8CodePoints(malformed)) << malformed;
    EXPECT_EQ(utf8CodePoints("a\u00e9\u20ac\U0001F600"), std::u32string(U"a\u00e9\u20ac\U0001F600"));
}

TEST(FileText, EscapesOnlyWhatCannotBeStoredAndReadsItBack)
{
    const std::u32string_view escaped = U"\u00e9";
    const struct {
        const char* text;
        const char* bytes;
    } cases[] = {
        {"C:\\cells\\a.bmp", "C:\\cells\\a.bmp"},
        {"/data/caf\u00e9", "/data/caf<U+00E9>"},
        {"/\u0416/\U0001F600", "/<U+0416>/<U+1F600>"},
        {"a<b", "a<U+003C>b"},
        {"<U+0041>", "<U+003C>U+0041>"},
        {"\u00fc\u20ac", "\xFC\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedText(c.text, escaped, "Path"), c.bytes) << c.text;
        EXPECT_EQ(unescapedText(c.bytes, escaped), c.text) << c.bytes;
    }
}

TEST(FileText, KeepsTextThatOnlyLooksLikeAnEscape)
{
    // Written by another program: these are not escapes this one writes.
    for (const char* bytes :
         {"<U+0041>", "<U+00e9>", "<U+00E9", "<U+D800>", "<U+110000>", "<U+01F600>", "<U+>"})
        EXPECT_EQ(unescapedText(bytes, U"\u00e9"), bytes) << bytes;
}

} // namespace
} // namespace kg
