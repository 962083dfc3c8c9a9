#pragma once

#include <optional>
#include <string>

namespace kg {

// Every number text the program writes and every number it reads from typed text.
// What it writes has "." as its decimal point whatever the user's locale, and so have the
// numbers of files and settings: nothing here follows the C or C++ locale. A number the
// user types may also be written in the user's own convention, which the caller passes.

// How the user's locale writes a number, as UTF-8: "," and "." for a decimal comma.
struct NumberConvention {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

// Decimal digits with one leading blank for a non-negative value: " 101", "-3".
std::string signedText(long long value);

// A 32-bit value in the general number format: at most 7 significant digits and no
// trailing zeros ("2000", "1.5", "0.3333333", "1E-07").
std::string sevenDigitText(double value);

// sevenDigitText with the leading blank of a non-negative value.
std::string signedSevenDigitText(double value);

// The shortest decimal text that reads back as the same 32-bit float, for files and
// kgtool's JSON, where a value must survive the round trip.
std::string roundTripText(float value);

// The shortest decimal text that reads back as the same double, for values computed in
// double precision and never stored as floats.
std::string roundTripText(double value);

// A fixed number of decimals, as the format "0.00" writes it: the value's shortest
// decimal text rounded with halves away from zero (1.125 gives "1.13").
std::string fixedText(double value, int decimals);

// The number a stored text starts with ("2.5x" is 2.5), 0 when it starts with none;
// beyond the range of a double it is infinite.
double leadingNumber(const std::string& text);

// A stored text that is one number and nothing else but blanks around it; nothing otherwise.
std::optional<double> wholeNumber(const std::string& text);

// A number the user typed: one number with blanks around it at most, written with "." as
// its decimal point ("1000.5" reads so in every locale, "1.000" is 1 where the locale
// writes a decimal comma) or else in the convention's form, whose group separators stand
// only between groups of three digits before the decimal separator ("1.000,5"). Nothing
// for anything else: text after the number, a misplaced group separator, two numbers.
// Beyond the range of a double it is infinite.
std::optional<double> typedNumber(const std::string& text, const NumberConvention& convention);

// A typed whole number: typedNumber without a fraction ("2,0" is 2, "2,5" nothing).
std::optional<long long> typedInteger(const std::string& text, const NumberConvention& convention);

} // namespace kg
