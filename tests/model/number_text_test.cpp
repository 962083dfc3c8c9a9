#include "model/number_text.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(NumberText, SignedTextHasALeadingBlankForNonNegativeValues)
{
    EXPECT_EQ(signedText(101), " 101");
    EXPECT_EQ(signedText(0), " 0");
    EXPECT_EQ(signedText(-3), "-3");
}

TEST(NumberText, SevenDigitTextDropsTrailingZeros)
{
    EXPECT_EQ(sevenDigitText(2000.0f), "2000");
    EXPECT_EQ(sevenDigitText(1.5f), "1.5");
    EXPECT_EQ(sevenDigitText(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(signedSevenDigitText(-1.0f), "-1");
    EXPECT_EQ(signedSevenDigitText(250.0f), " 250");
}

TEST(NumberText, GeneralTextReadsBackToTheSameFloat)
{
    for (float value : {0.0f, 30.0f, 0.1f, 1234.5677f, 1.0f / 3.0f, 1e-7f}) {
        const std::string text = generalText(value);
        EXPECT_EQ(std::stof(text), value) << text;
    }
    EXPECT_EQ(generalText(30.0f), "30");
    EXPECT_EQ(fixedText(3.0, 2), "3.00");
    EXPECT_EQ(fixedText(2.0 / 3.0, 2), "0.67");
}

TEST(NumberText, LeadingNumberReadsWhatTheTextStartsWith)
{
    const std::pair<const char*, double> cases[] = {
        {"2.5", 2.5},  {" 1000x", 1000}, {"x", 0},  {"", 0},  {"(Not defined)", 0}, {"-3", -3}, {".5", 0.5},
        {"1e3", 1000}, {"1e", 1},        {"7.", 7}, {"+", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(text), value) << text;
}

} // namespace
} // namespace kg
