#include "storage/json_writer.h"

#include "model/number_text.h"

#include <cmath>

namespace kg {

namespace {
constexpr std::size_t levelsOnSeparateLines = 2;
} // namespace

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
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_out.push_back('\\');
            m_out.push_back(c);
        } else if (byte < 0x20) {
            m_out.append("\\u00");
            m_out.push_back(hexDigits[byte >> 4]);
            m_out.push_back(hexDigits[byte & 0xF]);
        } else {
            m_out.push_back(c);
        }
    }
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
    m_out.append(std::to_string(value));
}

void JsonWriter::null()
{
    beforeItem();
    m_out.append("null");
}

void JsonWriter::real(float value)
{
    if (std::isnan(value))
        return string("NaN");
    if (std::isinf(value))
        return string(value > 0 ? "Infinity" : "-Infinity");
    beforeItem();
    m_out.append(roundTripText(value));
}

std::string JsonWriter::take()
{
    m_out.push_back('\n');
    return std::move(m_out);
}

} // namespace kg
