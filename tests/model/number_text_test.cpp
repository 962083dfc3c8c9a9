#include "model/number_text.h"

#include "support/c_locale.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace kg {
namespace {

// Every text and every typed number of the module, checked under the C locale and under
// a decimal-comma one, where the C library itself writes and reads a comma.
TEST(NumberText, TextsAndTypedNumbersUseAPointWhateverTheLocale)
{
    for (const char* locale : {"C", test::commaLocale}) {
        SCOPED_TRACE(locale);
        const test::CLocale set(locale);
        // glibc falls back to "C" silently when a locale is not installed, which would prove nothing.
        ASSERT_TRUE(set.active()) << locale << " is not installed; scripts/bootstrap makes it available";
        if (std::string(locale) == test::commaLocale) {
            std::array<char, 16> written{};
            std::snprintf(written.data(), written.size(), "%.1f", 2.5);
            ASSERT_STREQ(written.data(), "2,5") << "the locale does not use a decimal comma";
        }

        EXPECT_EQ(sevenDigitText(2000.5f), "2000.5");
        EXPECT_EQ(sevenDigitText(1.0f / 3.0f), "0.3333333");
        EXPECT_EQ(sevenDigitText(1000.0f / 3.0f), "333.3333");
        EXPECT_EQ(sevenDigitText(2000.0f), "2000");
        EXPECT_EQ(sevenDigitText(1e-7f), "1E-07");
        EXPECT_EQ(signedSevenDigitText(1000.5f), " 1000.5");
        EXPECT_EQ(signedSevenDigitText(-1.0f), "-1");
        EXPECT_EQ(roundTripText(0.1f), "0.1");
        EXPECT_EQ(fixedText(1.125, 2), "1.13");
        EXPECT_DOUBLE_EQ(leadingNumber("1000.5"), 1000.5);
        EXPECT_EQ(wholeNumber(" 2.5 "), 2.5);
        EXPECT_EQ(wholeNumber("2,5"), std::nullopt);
        EXPECT_EQ(roundTripText(0.1), "0.1");
        EXPECT_EQ(typedNumber("1.000,5", NumberConvention{",", "."}), 1000.5);
        EXPECT_EQ(typedNumber("1000.5", NumberConvention{",", "."}), 1000.5);
    }
}

TEST(NumberText, SignedTextHasALeadingBlankForNonNegativeValues)
{
    EXPECT_EQ(signedText(101), " 101");
    EXPECT_EQ(signedText(0), " 0");
    EXPECT_EQ(signedText(-3), "-3");
}

TEST(NumberText, RoundTripTextReadsBackToTheSameFloat)
{
    for (float value : {0.0f, 30.0f, 0.1f, 1234.5677f, 1.0f / 3.0f, 1e-7f}) {
        const std::string text = roundTripText(value);
        EXPECT_EQ(std::stof(text), value) << text;
    }
    EXPECT_EQ(roundTripText(30.0f), "30");
    EXPECT_EQ(roundTripText(1.0f / 3.0f), "0.33333334");
}

TEST(NumberText, FixedTextRoundsHalvesAwayFromZero)
{
    const std::pair<double, const char*> cases[] = {
        {45.0 / 40.0, "1.13"}, {-1.125, "-1.13"}, {1.124, "1.12"},
        {2.0 / 3.0, "0.67"},   {3.0, "3.00"},     {9.995, "10.00"},
        {0.005, "0.01"},       {-0.001, "0.00"},  {1e20, "100000000000000000000.00"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(fixedText(value, 2), text) << value;
    EXPECT_EQ(fixedText(2.5, 0), "3");
}

TEST(NumberText, LeadingNumberReadsWhatTheTextStartsWith)
{
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<const char*, double> cases[] = {
        {"2.5", 2.5},
        {" 1000x", 1000},
        {"x", 0},
        {"", 0},
        {"(Not defined)", 0},
        {"-3", -3},
        {".5", 0.5},
        {"1e3", 1000},
        {"1e", 1},
        {"7.", 7},
        {"+", 0},
        {"+4", 4},
        {"inf", 0},
        {"0x10", 0},
        {"1e999", infinity},
        {"-1e999", -infinity},
        {"1e-999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(leadingNumber(text), value) << text;
}

TEST(NumberText, WholeNumberTakesOnlyAnAnswerThatIsOneNumber)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"3", 3.0},           {" 2.5\t", 2.5},      {"+7", 7.0},           {"", std::nullopt},
        {"  ", std::nullopt}, {"3x", std::nullopt}, {"3 4", std::nullopt}, {"+-3", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(wholeNumber(text), value) << text;
}

TEST(NumberText, RoundTripTextOfADoubleReadsBackToTheSameDouble)
{
    for (double value : {0.0, 30.0, 0.1, 1.0 / 3.0, 100.0 * 2.4 / 7.7, 1e-300, -123456.789012345678})
        EXPECT_EQ(std::stod(roundTripText(value)), value) << roundTripText(value);
    EXPECT_EQ(roundTripText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(roundTripText(2.5), "2.5");
}

// What the user types, read in a decimal-comma convention and in a decimal-point one
// (each with the other mark as its group separator) and in a convention whose group
// separator is a character of more than one byte (a narrow no-break space).
TEST(NumberText, TypedNumbersAreOneNumberInThePlainOrTheUsersForm)
{
    const NumberConvention comma{",", "."};
    const NumberConvention point{".", ","};
    const NumberConvention narrowSpace{",", "\u202f"};
    const std::optional<double> refused;
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        std::optional<double> inComma, inPoint;
    } cases[] = {
        {"62,5", 62.5, refused},
        {"62.5", 62.5, 62.5},
        {" 62,5\t", 62.5, refused},
        {"1000,5", 1000.5, refused},
        {"1000.5", 1000.5, 1000.5},
        {"1.000", 1.0, 1.0}, // the plain form first, in every convention
        {"1.000,5", 1000.5, refused},
        {"12.345.678,9", 12345678.9, refused},
        {"1.000.000", 1000000.0, refused},
        {"1,000.5", refused, 1000.5},
        {"1,000", 1.0, 1000.0},
        {"1.00,5", refused, refused},     // a group of two
        {"1.0000,5", refused, refused},   // a group of four
        {"1234.567,8", refused, refused}, // four digits before the first group separator
        {".000,5", refused, refused},
        {"1.000.", refused, refused},
        {"2,,5", refused, refused},
        {"12abc", refused, refused},
        {"62,5 x", refused, refused},
        {"12 34", refused, refused},
        {"1,5 2", refused, refused},
        {"", refused, refused},
        {"  ", refused, refused},
        {"-3,5", -3.5, refused},
        {"+4", 4.0, 4.0},
        {"+-4", refused, refused},
        {"- 4", refused, refused},
        {",5", 0.5, refused},
        {".5", 0.5, 0.5},
        {"7.", 7.0, 7.0},
        {"7,", 7.0, refused},
        {"1e3", 1000.0, 1000.0},
        {"1,5e3", 1500.0, refused},
        {"1e", refused, refused},
        {"1e999", infinity, infinity},
        {"1e-999", 0.0, 0.0},
        {"inf", refused, refused},
        {"nan", refused, refused},
        {"0x10", refused, refused},
        {"(Not defined)", refused, refused},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typedNumber(c.text, comma), c.inComma) << c.text;
        EXPECT_EQ(typedNumber(c.text, point), c.inPoint) << c.text;
    }
    EXPECT_EQ(typedNumber("1\u202f000,5", narrowSpace), 1000.5);
    EXPECT_EQ(typedNumber("1\u202f00,5", narrowSpace), refused);
    EXPECT_EQ(typedNumber("1 000,5", narrowSpace), refused); // an ordinary blank parts two numbers

    const std::optional<long long> notWhole;
    const struct {
        const char* text;
        std::optional<long long> inComma, inPoint;
    } integers[] = {
        {"2", 2, 2},
        {" 12 ", 12, 12},
        {"2,0", 2, notWhole},
        {"2.0", 2, 2},
        {"2,5", notWhole, notWhole},
        {"2.5", notWhole, notWhole},
        {"1.000", 1, 1},
        {"1,000", 1, 1000},
        {"1.000.000", 1000000, notWhole},
        {"-3", -3, -3},
        {"3x", notWhole, notWhole},
        {"1e3", 1000, 1000},
        {"1e300", notWhole, notWhole},
        {"", notWhole, notWhole},
    };
    for (const auto& c : integers) {
        EXPECT_EQ(typedInteger(c.text, comma), c.inComma) << c.text;
        EXPECT_EQ(typedInteger(c.text, point), c.inPoint) << c.text;
    }
}

} // namespace
} // namespace kg
