#include "number_text.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace kg {

std::string signedText(long long value)
{
    std::string digits = std::to_string(value);
    return value >= 0 ? " " + digits : digits;
}

std::string sevenDigitText(double value)
{
    std::array<char, 40> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.7G", value);
    return buffer.data();
}

std::string signedSevenDigitText(double value)
{
    std::string text = sevenDigitText(value);
    return value >= 0 ? " " + text : text;
}

std::string generalText(float value)
{
    std::array<char, 40> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string fixedText(double value, int decimals)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return buffer.data();
}

} // namespace kg
