#pragma once

#include <optional>
#include <string>

namespace kg {

// Every number text the program writes and every number it reads from typed text.
// The decimal point is "." whatever the user's locale: nothing here follows the C or
// C++ locale, so a decimal-comma system reads and writes the same texts.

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

// A fixed number of decimals, as the format "0.00" writes it: the value's shortest
// decimal text rounded with halves away from zero (1.125 gives "1.13").
std::string fixedText(double value, int decimals);

// The number a typed text starts with ("2.5x" is 2.5), 0 when it starts with none;
// beyond the range of a double it is infinite.
double leadingNumber(const std::string& text);

// A typed text that is one number and nothing else but blanks around it; nothing otherwise.
std::optional<double> wholeNumber(const std::string& text);

} // namespace kg
