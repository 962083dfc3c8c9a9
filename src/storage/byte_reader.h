#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace kg {

// Little-endian fields read from a byte buffer with explicit bounds. Any read that
// would pass the end throws FormatError. `base` is where the buffer starts in its file,
// so that a reader of an embedded block reports positions in the whole file.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::size_t base = 0);

    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return remaining() == 0; }

    std::uint8_t u8() { return static_cast<std::uint8_t>(littleEndian(1)); }
    std::int16_t i16() { return static_cast<std::int16_t>(littleEndian(2)); }
    std::int32_t i32() { return static_cast<std::int32_t>(littleEndian(4)); }
    float f32() { return std::bit_cast<float>(littleEndian(4)); }
    std::string_view bytes(std::size_t count);

    // The bytes before the next `terminator`, consuming the terminator too.
    std::string_view bytesUntil(char terminator);

    // Fails unless `count` records of at least `recordSize` bytes each fit in what
    // is left, so a count can be trusted before anything is allocated for it.
    void requireRecords(std::int64_t count, std::size_t recordSize) const;

    // Stops reading: the file is not what the reader expects, at the current position.
    [[noreturn]] void fail(const std::string& reason) const;

private:
    // Inline, so that reading a record costs a few loads rather than calls.
    std::uint32_t littleEndian(std::size_t width)
    {
        if (width > remaining())
            fail(endedEarly);
        const auto* field = reinterpret_cast<const unsigned char*>(m_bytes.data() + m_position);
        m_position += width;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint32_t>(field[i]) << (8 * i);
        return value;
    }

    static constexpr const char* endedEarly = "the file ends inside a field";

    std::string_view m_bytes;
    std::size_t m_base;
    std::size_t m_position = 0;
};

} // namespace kg
