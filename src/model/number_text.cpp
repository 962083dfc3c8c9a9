#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace kg {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a decimal number at the start of `text`: the characters it took, 0 when none.
// A leading "+" is allowed as users type it; from_chars alone would refuse it.
std::size_t readNumber(std::string_view text, double& value)
{
    std::size_t sign = 0;
    if (!text.empty() && text.front() == '+')
        sign = 1;
    // "+-1" is no number, and from_chars would take the "-".
    if (sign == 1 && text.size() > 1 && text[1] == '-')
        return 0;
    const char* first = text.data() + sign;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return 0;
    if (error == std::errc::result_out_of_range) {
        // Beyond a double's range: infinite, or zero when too small, as the C library reads it.
        const bool negative = *first == '-';
        const char* exponent = std::find_if(first, end, [](char c) { return c == 'e' || c == 'E'; });
        const bool underflow = exponent != end
                                   ? exponent + 1 < end && exponent[1] == '-'
                                   : std::all_of(first + (negative ? 1 : 0), std::find(first, end, '.'),
                                                 [](char c) { return c == '0'; });
        const double magnitude = underflow ? 0.0 : std::numeric_limits<double>::infinity();
        value = negative ? -magnitude : magnitude;
    }
    return static_cast<std::size_t>(end - text.data());
}

std::string_view trimmedBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// `text`, all of it, as one number whose decimal separator is `decimal` and whose group
// separator, when `group` is not empty, parts the digits before it in threes; rewritten
// in the "." form for from_chars, or nothing when it is not such a number.
std::optional<std::string> plainFormOf(std::string_view text, std::string_view decimal,
                                       std::string_view group)
{
    std::string plain;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        plain += text[i++];
    std::size_t wholeDigits = 0;
    std::size_t groupDigits = 0;
    bool grouped = false;
    while (i < text.size()) {
        if (isDigit(text[i])) {
            plain += text[i++];
            ++wholeDigits;
            ++groupDigits;
        } else if (!group.empty() && text.substr(i).starts_with(group)) {
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
            i += group.size();
        } else {
            break;
        }
    }
    if (grouped && groupDigits != 3)
        return std::nullopt;
    std::size_t fractionDigits = 0;
    if (text.substr(i).starts_with(decimal)) {
        plain += '.';
        i += decimal.size();
        for (; i < text.size() && isDigit(text[i]); ++i, ++fractionDigits)
            plain += text[i];
    }
    if (wholeDigits + fractionDigits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        std::size_t exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits)
            plain += text[i];
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    return plain;
}

} // namespace

std::string signedText(long long value)
{
    std::string digits = std::to_string(value);
    return value >= 0 ? " " + digits : digits;
}

std::string sevenDigitText(double value)
{
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    std::string text(buffer.data(), result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string signedSevenDigitText(double value)
{
    std::string text = sevenDigitText(value);
    return value >= 0 ? " " + text : text;
}

std::string roundTripText(float value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string roundTripText(double value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return sevenDigitText(value);
    // The shortest fixed text of a double has at most 310 digits before the point and
    // 330 after it.
    std::array<char, 700> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed);
    std::string digits(buffer.data(), result.ptr);
    const std::size_t point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);

    const auto kept = static_cast<std::size_t>(std::max(decimals, 0));
    const bool roundUp = fraction.size() > kept && fraction[kept] >= '5';
    fraction.resize(kept, '0');
    std::string number = whole + fraction;
    if (roundUp) {
        std::size_t i = number.size();
        while (i > 0 && number[i - 1] == '9')
            number[--i] = '0';
        if (i == 0)
            number.insert(number.begin(), '1');
        else
            ++number[i - 1];
    }
    std::string text = number.substr(0, number.size() - kept);
    if (kept > 0)
        text += "." + number.substr(number.size() - kept);
    const bool zero = std::all_of(number.begin(), number.end(), [](char c) { return c == '0'; });
    return value < 0 && !zero ? "-" + text : text;
}

double leadingNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    // Only plain decimal numbers count: no "inf", "nan" or hexadecimal.
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        ++j;
    if (j >= text.size() ||
        !(isDigit(text[j]) || (text[j] == '.' && j + 1 < text.size() && isDigit(text[j + 1]))))
        return 0;
    double value = 0;
    return readNumber(std::string_view(text).substr(i), value) > 0 ? value : 0;
}

std::optional<double> wholeNumber(const std::string& text)
{
    std::string_view rest(text);
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    double value = 0;
    const std::size_t taken = readNumber(rest, value);
    if (taken == 0)
        return std::nullopt;
    rest.remove_prefix(taken);
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    if (!rest.empty())
        return std::nullopt;
    return value;
}

std::optional<double> typedNumber(const std::string& text, const NumberConvention& convention)
{
    const std::string_view number = trimmedBlanks(text);
    std::optional<std::string> plain = plainFormOf(number, ".", "");
    if (!plain)
        plain = plainFormOf(number, convention.decimalSeparator, convention.groupSeparator);
    if (!plain)
        return std::nullopt;
    double value = 0;
    readNumber(*plain, value);
    return value;
}

std::optional<long long> typedInteger(const std::string& text, const NumberConvention& convention)
{
    // Beyond 2^53 a double holds no fraction to refuse, nor every integer.
    constexpr double largest = 9007199254740992.0;
    const std::optional<double> value = typedNumber(text, convention);
    if (!value || std::fabs(*value) > largest || *value != std::trunc(*value))
        return std::nullopt;
    return static_cast<long long>(*value);
}

} // namespace kg
