#include "commands/typed_text.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(TypedText, EachFileRefusesWhatItCannotReadBack)
{
    EXPECT_EQ(projectTextRefusal("Cell 12, left", "The set ID"), std::nullopt);
    EXPECT_NE(projectTextRefusal("caf\u00e9", "The set ID"), std::nullopt);  // the string terminator
    EXPECT_NE(projectTextRefusal("\u4e2d", "The set ID"), std::nullopt);     // not in the code page
    EXPECT_EQ(projectTextRefusal("\"quoted\"", "The set ID"), std::nullopt); // the project file takes quotes

    EXPECT_EQ(pointsListTextRefusal("caf\u00e9", "The description"), std::nullopt);
    EXPECT_NE(pointsListTextRefusal("a \"b\"", "The description"), std::nullopt);
    const std::optional<std::string> refusal = pointsListTextRefusal("two\nlines", "The description");
    ASSERT_NE(refusal, std::nullopt);
    EXPECT_NE(refusal->find("The description"), std::string::npos) << *refusal;
}

} // namespace
} // namespace kg
