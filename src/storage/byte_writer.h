#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace kg {

// A little-endian field at `field`, whose room the caller knows to be there.
template <typename Value> void storeLittleEndian(char* field, Value value)
{
    static_assert(std::is_arithmetic_v<Value> && sizeof(Value) <= 4);
    using Bits = std::conditional_t<sizeof(Value) == 1, std::uint8_t,
                                    std::conditional_t<sizeof(Value) == 2, std::uint16_t, std::uint32_t>>;
    const auto bits = std::bit_cast<Bits>(value);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(field, &bits, sizeof bits);
    } else {
        for (std::size_t i = 0; i < sizeof bits; ++i)
            field[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

// Little-endian fields written in order into a buffer made once at the exact size of
// the file, so that a large file is never copied to grow and its tables are filled
// without a check per field.
class ByteWriter {
public:
    explicit ByteWriter(std::size_t size) : m_bytes(size, '\0') {}

    void u8(std::uint8_t value) { storeLittleEndian(room(1), value); }
    void i16(std::int16_t value) { storeLittleEndian(room(2), value); }
    void i32(std::int32_t value) { storeLittleEndian(room(4), value); }
    void f32(float value) { storeLittleEndian(room(4), value); }
    void bytes(std::string_view bytes)
    {
        if (!bytes.empty())
            std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    }

    // Room for `count` records of `recordSize` bytes, for RecordWriter to fill.
    char* records(std::size_t count, std::size_t recordSize)
    {
        if (count > (m_bytes.size() - m_position) / recordSize)
            misjudged();
        return room(count * recordSize);
    }

    // The file, which must fill the buffer exactly.
    std::string take()
    {
        if (m_position != m_bytes.size())
            misjudged();
        return std::move(m_bytes);
    }

private:
    char* room(std::size_t width)
    {
        if (width > m_bytes.size() - m_position)
            misjudged();
        char* field = m_bytes.data() + m_position;
        m_position += width;
        return field;
    }

    // The size given at the start was wrong: a fault of the encoder, never of the data.
    [[noreturn]] static void misjudged() { throw std::logic_error("the file's size was misjudged"); }

    std::string m_bytes;
    std::size_t m_position = 0;
};

// The fields of one fixed-size record in room from ByteWriter::records, in order, from
// a cursor the compiler keeps in a register.
class RecordWriter {
public:
    explicit RecordWriter(char* record) : m_next(record) {}

    void u8(std::uint8_t value) { field(value); }
    void i16(std::int16_t value) { field(value); }
    void i32(std::int32_t value) { field(value); }
    void f32(float value) { field(value); }

private:
    template <typename Value> void field(Value value)
    {
        storeLittleEndian(m_next, value);
        m_next += sizeof(Value);
    }

    char* m_next;
};

} // namespace kg
