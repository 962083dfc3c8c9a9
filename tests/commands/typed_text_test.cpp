#include "commands/typed_text.h"

#include "support/user_locale.h"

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

// The user's locale decides the second form a typed number may take; the plain "." form
// is read in every locale, and a number is never cut down to its leading digits.
TEST(TypedText, AMagnificationIsReadInTheUsersLocaleOrWithAPoint)
{
    const std::optional<float> refused;
    const struct {
        const char* text;
        std::optional<float> inGerman, inC;
    } cases[] = {
        {"62,5", 62.5f, refused},       {"62.5", 62.5f, 62.5f},        {"1.000,5", 1000.5f, refused},
        {" 1000,5 ", 1000.5f, refused}, {"1,000.5", refused, 1000.5f}, {"12abc", refused, refused},
        {"0", refused, refused},        {"-5", refused, refused},      {"1e39", refused, refused},
    };
    for (const auto& c : cases) {
        {
            const test::UserLocale german(test::germanLocale());
            EXPECT_EQ(userNumberConvention().decimalSeparator, ",");
            EXPECT_EQ(userNumberConvention().groupSeparator, ".");
            EXPECT_EQ(typedMagnification(c.text), c.inGerman) << c.text;
        }
        const test::UserLocale cLocale(QLocale::c());
        EXPECT_EQ(typedMagnification(c.text), c.inC) << c.text;
    }
    const test::UserLocale german(test::germanLocale());
    EXPECT_EQ(typedResolution("  "), 0.0f) << "empty: not known";
    EXPECT_EQ(typedResolution("118,11"), 118.11f);
    EXPECT_EQ(typedResolution("118,11 px"), refused);
}

} // namespace
} // namespace kg
