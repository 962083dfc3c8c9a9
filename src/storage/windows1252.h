#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kg {

// Conversions between the program's UTF-8 text and the Windows-1252 code page of
// its files. The five bytes the code page leaves undefined map to the control
// characters of the same value, as Windows maps them, so every byte reads back.

char32_t windows1252CodePoint(unsigned char byte);

// Nothing when the code page has no byte for the character.
std::optional<unsigned char> windows1252Byte(char32_t codePoint);

// How many bytes the text starts with that are ASCII, alike in UTF-8 and the code page.
std::size_t asciiPrefixLength(std::string_view bytes);

std::string fromWindows1252(std::string_view bytes);

// The code points of UTF-8 text; nothing when the text is not well-formed UTF-8.
std::optional<std::u32string> utf8CodePoints(std::string_view utf8);

void appendUtf8(std::string& out, char32_t codePoint);

} // namespace kg
