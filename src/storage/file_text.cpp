#include "storage/file_text.h"

#include "storage/storage_errors.h"
#include "storage/windows1252.h"

#include <algorithm>
#include <optional>

namespace kg {

namespace {

std::u32string codePointsOf(std::string_view utf8, const std::string& subject)
{
    std::optional<std::u32string> codePoints = utf8CodePoints(utf8);
    if (!codePoints)
        throw SaveRefusedError(subject + " is not valid text and cannot be saved.");
    return std::move(*codePoints);
}

std::string shownCharacter(char32_t c)
{
    if (c == U'\r' || c == U'\n')
        return "a line break";
    std::string shown = "\"";
    appendUtf8(shown, c);
    return shown + "\"";
}

bool mustEscape(char32_t c, std::u32string_view escaped)
{
    return c == U'<' || escaped.find(c) != std::u32string_view::npos || !windows1252Byte(c);
}

std::string escapeOf(char32_t c)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (char32_t rest = c; rest != 0 || hex.size() < 4; rest >>= 4)
        hex.insert(hex.begin(), hexDigits[rest & 0xF]);
    return "<U+" + hex + ">";
}

// The character of a canonical escape at the start of `text`, if there is one.
std::optional<char32_t> escapeAt(std::string_view text)
{
    constexpr std::size_t longest = 10; // "<U+10FFFF>"
    const std::size_t close = text.substr(0, longest).find('>');
    if (!text.starts_with("<U+") || close == std::string_view::npos)
        return std::nullopt;
    char32_t value = 0;
    for (const char digit : text.substr(3, close - 3)) {
        if (digit >= '0' && digit <= '9')
            value = value << 4 | static_cast<char32_t>(digit - '0');
        else if (digit >= 'A' && digit <= 'F')
            value = value << 4 | static_cast<char32_t>(digit - 'A' + 10);
        else
            return std::nullopt;
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ||
        escapeOf(value) != text.substr(0, close + 1))
        return std::nullopt;
    return value;
}

// ASCII, as most text is, stands for itself in both encodings: text of it that holds
// none of `excluded` needs no character-by-character conversion.
bool plainAscii(std::string_view text, std::u32string_view excluded)
{
    return asciiPrefixLength(text) == text.size() &&
           std::none_of(text.begin(), text.end(), [excluded](char c) {
               return excluded.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
           });
}

} // namespace

std::string storableText(std::string_view utf8, std::u32string_view forbidden, const std::string& subject,
                         const std::string& fileKind)
{
    if (plainAscii(utf8, forbidden))
        return std::string(utf8);
    std::string bytes;
    for (const char32_t c : codePointsOf(utf8, subject)) {
        const std::optional<unsigned char> byte = windows1252Byte(c);
        if (!byte || forbidden.find(c) != std::u32string_view::npos)
            throw SaveRefusedError(subject + " contains " + shownCharacter(c) + ", which a " + fileKind +
                                   " cannot store.");
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

std::string escapedText(std::string_view utf8, std::u32string_view escaped, const std::string& subject)
{
    if (plainAscii(utf8, escaped) && utf8.find('<') == std::string_view::npos)
        return std::string(utf8);
    std::string bytes;
    for (const char32_t c : codePointsOf(utf8, subject)) {
        if (mustEscape(c, escaped))
            bytes += escapeOf(c);
        else
            bytes.push_back(static_cast<char>(*windows1252Byte(c)));
    }
    return bytes;
}

std::string unescapedText(std::string_view bytes, std::u32string_view escaped)
{
    if (plainAscii(bytes, U"") && bytes.find('<') == std::string_view::npos)
        return std::string(bytes);
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::optional<char32_t> c = bytes[i] == '<' ? escapeAt(bytes.substr(i)) : std::nullopt;
        if (c && mustEscape(*c, escaped)) {
            appendUtf8(text, *c);
            i += escapeOf(*c).size();
        } else {
            appendUtf8(text, windows1252CodePoint(static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return text;
}

} // namespace kg
