#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace kg::tool {

// `text` as a whole number of at least `least`; none for anything else, signs and blanks included.
inline std::optional<int> wholeNumberArgument(const std::string& text, int least)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least)
        return std::nullopt;
    return value;
}

} // namespace kg::tool
