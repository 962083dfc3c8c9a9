#include "storage/json_writer.h"

#include "model/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace kg {

namespace {
constexpr std::size_t levelsOnSeparateLines = 2;
// Large enough that writing a chunk costs little beside making it.
constexpr std::size_t chunkSize = std::size_t{1} << 16;
} // namespace

JsonWriter::JsonWriter(std::ostream& sink) : m_sink(&sink)
{
    m_out.reserve(2 * chunkSize);
}

void JsonWriter::flush()
{
    m_sink->write(m_out.data(), static_cast<std::streamsize>(m_out.size()));
    m_out.clear();
}

void JsonWriter::newLine(std::size_t depth)
{
    m_out.push_back('\n');
    m_out.append(2 * depth, ' ');
}

void JsonWriter::beforeItem()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty())
        return;
    Level& level = m_levels.back();
    if (!level.empty)
        m_out.push_back(',');
    if (level.oneLine) {
        if (!level.empty)
            m_out.push_back(' ');
    } else {
        newLine(m_levels.size());
    }
    level.empty = false;
}

void JsonWriter::open(char bracket)
{
    beforeItem();
    m_out.push_back(bracket);
    m_levels.push_back(Level{true, m_levels.size() >= levelsOnSeparateLines});
}

void JsonWriter::close(char bracket)
{
    const Level level = m_levels.back();
    m_levels.pop_back();
    if (!level.oneLine && !level.empty)
        newLine(m_levels.size());
    m_out.push_back(bracket);
    // Between records, each of which is far smaller than a chunk.
    if (m_sink && m_out.size() >= chunkSize)
        flush();
}

void JsonWriter::key(std::string_view name)
{
    beforeItem();
    quoted(name);
    m_out.append(": ");
    m_afterKey = true;
}

void JsonWriter::quoted(std::string_view utf8)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    m_out.push_back('"');
    // Runs of characters that need no escape are copied whole.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && c != '"' && c != '\\')
            continue;
        m_out.append(utf8.substr(runStart, i - runStart));
        runStart = i + 1;
        if (byte >= 0x20) {
            m_out.push_back('\\');
            m_out.push_back(c);
        } else {
            m_out.append("\\u00");
            m_out.push_back(hexDigits[byte >> 4]);
            m_out.push_back(hexDigits[byte & 0xF]);
        }
    }
    m_out.append(utf8.substr(runStart));
    m_out.push_back('"');
}

void JsonWriter::string(std::string_view utf8)
{
    beforeItem();
    quoted(utf8);
}

void JsonWriter::boolean(bool value)
{
    beforeItem();
    m_out.append(value ? "true" : "false");
}

void JsonWriter::integer(std::int64_t value)
{
    beforeItem();
    std::array<char, 24> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    m_out.append(digits.data(), result.ptr);
}

void JsonWriter::null()
{
    beforeItem();
    m_out.append("null");
}

void JsonWriter::real(float value)
{
    number(value, roundTripText(value));
}

void JsonWriter::real(double value)
{
    number(value, roundTripText(value));
}

void JsonWriter::number(double value, std::string_view shortest)
{
    if (std::isnan(value))
        return string("NaN");
    if (std::isinf(value))
        return string(value > 0 ? "Infinity" : "-Infinity");
    beforeItem();
    m_out.append(shortest);
}

std::string JsonWriter::take()
{
    m_out.push_back('\n');
    return std::move(m_out);
}

void JsonWriter::finish()
{
    m_out.push_back('\n');
    flush();
}

} // namespace kg
