#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace kg {

// Little-endian fields appended to a byte buffer, one field at a time.
class ByteWriter {
public:
    void reserve(std::size_t size) { m_bytes.reserve(size); }

    void u8(std::uint8_t value) { littleEndian(value, 1); }
    void i16(std::int16_t value) { littleEndian(static_cast<std::uint16_t>(value), 2); }
    void i32(std::int32_t value) { littleEndian(static_cast<std::uint32_t>(value), 4); }
    void f32(float value) { littleEndian(std::bit_cast<std::uint32_t>(value), 4); }
    void bytes(std::string_view bytes) { m_bytes.append(bytes); }

    std::string take() { return std::move(m_bytes); }

private:
    void littleEndian(std::uint32_t value, std::size_t width)
    {
        std::array<char, 4> field{};
        for (std::size_t i = 0; i < width; ++i)
            field[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        m_bytes.append(field.data(), width);
    }

    std::string m_bytes;
};

} // namespace kg
