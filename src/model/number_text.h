#pragma once

#include <string>

namespace kg {

// Number texts as the program's messages and status panels write them.

// Decimal digits with one leading blank for a non-negative value: " 101", "-3".
std::string signedText(long long value);

// A 32-bit value in decimal with at most 7 significant digits and no trailing zeros
// ("2000", "1.5", "0.3333333").
std::string sevenDigitText(double value);

// sevenDigitText with the leading blank of a non-negative value.
std::string signedSevenDigitText(double value);

// The shortest decimal text that reads back as the same 32-bit float.
std::string generalText(float value);

// Fixed number of decimals, as the format "0.00" writes it.
std::string fixedText(double value, int decimals);

// The number a typed text starts with ("2.5x" is 2.5), 0 when it starts with none.
double leadingNumber(const std::string& text);

} // namespace kg
