#include "storage/byte_reader.h"

#include "storage/storage_errors.h"

namespace kg {

ByteReader::ByteReader(std::string_view bytes, std::size_t base) : m_bytes(bytes), m_base(base) {}

void ByteReader::fail(const std::string& reason) const
{
    throw FormatError(reason, m_base + m_position);
}

std::string_view ByteReader::bytes(std::size_t count)
{
    if (count > remaining())
        fail(endedEarly);
    const std::string_view taken = m_bytes.substr(m_position, count);
    m_position += count;
    return taken;
}

std::string_view ByteReader::bytesUntil(char terminator)
{
    const std::size_t end = m_bytes.find(terminator, m_position);
    if (end == std::string_view::npos)
        fail("a text has no terminator");
    const std::string_view taken = m_bytes.substr(m_position, end - m_position);
    m_position = end + 1;
    return taken;
}

void ByteReader::requireRecords(std::int64_t count, std::size_t recordSize) const
{
    if (count < 0 || static_cast<std::uint64_t>(count) > remaining() / recordSize)
        fail("a count is more than the rest of the file holds");
}

} // namespace kg
