#include "byte_reader.h"

#include "storage_errors.h"

namespace kg {

ByteReader::ByteReader(std::string_view bytes, Message formatError)
    : m_bytes(bytes), m_formatError(std::move(formatError))
{
}

void ByteReader::fail() const
{
    throw FormatError(m_formatError);
}

std::string_view ByteReader::bytes(std::size_t count)
{
    if (count > remaining())
        fail();
    const std::string_view taken = m_bytes.substr(m_position, count);
    m_position += count;
    return taken;
}

std::string_view ByteReader::bytesUntil(char terminator)
{
    const std::size_t end = m_bytes.find(terminator, m_position);
    if (end == std::string_view::npos)
        fail();
    const std::string_view taken = m_bytes.substr(m_position, end - m_position);
    m_position = end + 1;
    return taken;
}

void ByteReader::requireRecords(std::int64_t count, std::size_t recordSize) const
{
    if (count < 0 || static_cast<std::uint64_t>(count) > remaining() / recordSize)
        fail();
}

} // namespace kg
