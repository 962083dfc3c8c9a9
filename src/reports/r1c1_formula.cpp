#include "reports/r1c1_formula.h"

#include <cctype>
#include <optional>

namespace kg {
namespace {

constexpr long maxRow = 1048576;
constexpr long maxColumn = 16384;

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The number of 1 to `max` that starts at `pos`, with `pos` moved past its digits.
std::optional<long> numberAt(const std::string& text, size_t& pos, long max)
{
    const size_t start = pos;
    long value = 0;
    bool tooLarge = false;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        // Once past `max` the value stops growing, so a long digit run cannot overflow.
        if (!tooLarge)
            value = value * 10 + (text[pos] - '0');
        tooLarge = tooLarge || value > max;
    }
    if (pos == start || tooLarge || value < 1)
        return std::nullopt;
    return value;
}

std::string columnLetters(long column)
{
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

// The A1 form of the reference at `pos`, with `pos` moved past it; nothing when there is
// no reference there.
std::optional<std::string> referenceAt(const std::string& text, size_t& pos)
{
    if (std::toupper(static_cast<unsigned char>(text[pos])) != 'R' || (pos > 0 && isWordChar(text[pos - 1])))
        return std::nullopt;
    size_t end = pos + 1;
    const std::optional<long> row = numberAt(text, end, maxRow);
    if (!row || end >= text.size() || std::toupper(static_cast<unsigned char>(text[end])) != 'C')
        return std::nullopt;
    ++end;
    const std::optional<long> column = numberAt(text, end, maxColumn);
    if (!column || (end < text.size() && isWordChar(text[end])))
        return std::nullopt;
    pos = end;
    return "$" + columnLetters(*column) + "$" + std::to_string(*row);
}

} // namespace

std::string a1FormulaOf(const std::string& r1c1)
{
    std::string a1;
    a1.reserve(r1c1.size());
    bool quoted = false;
    size_t pos = 0;
    while (pos < r1c1.size()) {
        if (r1c1[pos] == '"')
            quoted = !quoted;
        if (!quoted) {
            if (const std::optional<std::string> reference = referenceAt(r1c1, pos)) {
                a1 += *reference;
                continue;
            }
        }
        a1 += r1c1[pos++];
    }
    return a1;
}

} // namespace kg
