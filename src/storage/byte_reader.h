#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace kg {

// A little-endian field at `field`, whose bytes the caller knows to be there.
template <typename Value> Value loadLittleEndian(const char* field)
{
    static_assert(std::is_arithmetic_v<Value> && sizeof(Value) <= 4);
    using Bits = std::conditional_t<sizeof(Value) == 1, std::uint8_t,
                                    std::conditional_t<sizeof(Value) == 2, std::uint16_t, std::uint32_t>>;
    Bits bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bits, field, sizeof bits);
    } else {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < sizeof bits; ++i)
            value |= std::uint32_t{static_cast<unsigned char>(field[i])} << (8 * i);
        bits = static_cast<Bits>(value);
    }
    return std::bit_cast<Value>(bits);
}

// Little-endian fields read from a byte buffer with explicit bounds. Any read that
// would pass the end throws FormatError. `base` is where the buffer starts in its file,
// so that a reader of an embedded block reports positions in the whole file.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::size_t base = 0);

    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return remaining() == 0; }

    std::uint8_t u8() { return field<std::uint8_t>(); }
    std::int16_t i16() { return field<std::int16_t>(); }
    std::int32_t i32() { return field<std::int32_t>(); }
    float f32() { return field<float>(); }
    std::string_view bytes(std::size_t count);

    // The bytes before the next `terminator`, consuming the terminator too.
    std::string_view bytesUntil(char terminator);

    // Fails unless `count` records of at least `recordSize` bytes each fit in what
    // is left, so a count can be trusted before anything is allocated for it.
    void requireRecords(std::int64_t count, std::size_t recordSize) const;

    // The bytes of `count` records of exactly `recordSize` bytes, checked once for the
    // whole table, for RecordReader to decode without a check per field.
    std::string_view records(std::int64_t count, std::size_t recordSize)
    {
        requireRecords(count, recordSize);
        return bytes(static_cast<std::size_t>(count) * recordSize);
    }

    // Stops reading: the file is not what the reader expects, at the current position.
    [[noreturn]] void fail(const std::string& reason) const;

private:
    // Inline, so that reading a field costs a few loads rather than calls.
    template <typename Value> Value field()
    {
        if (sizeof(Value) > remaining())
            fail(endedEarly);
        const Value value = loadLittleEndian<Value>(m_bytes.data() + m_position);
        m_position += sizeof(Value);
        return value;
    }

    static constexpr const char* endedEarly = "the file ends inside a field";

    std::string_view m_bytes;
    std::size_t m_base;
    std::size_t m_position = 0;
};

// The fields of one fixed-size record from ByteReader::records, in order. The cursor is
// a local the compiler keeps in a register, so a table decodes straight into its
// destination without a round trip through memory per field.
class RecordReader {
public:
    explicit RecordReader(const char* record) : m_next(record) {}

    std::uint8_t u8() { return field<std::uint8_t>(); }
    std::int16_t i16() { return field<std::int16_t>(); }
    std::int32_t i32() { return field<std::int32_t>(); }
    float f32() { return field<float>(); }

private:
    template <typename Value> Value field()
    {
        const Value value = loadLittleEndian<Value>(m_next);
        m_next += sizeof(Value);
        return value;
    }

    const char* m_next;
};

} // namespace kg
