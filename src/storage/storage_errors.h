#pragma once

#include "platform/app_error.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kg {

// A file that is not what its reader expects: why, and the byte offset at which the
// reader stopped. The command that called the reader turns it into the program's message.
class FormatError : public std::runtime_error {
public:
    FormatError(const std::string& reason, std::size_t position)
        : std::runtime_error(reason + " at byte " + std::to_string(position)), m_reason(reason),
          m_position(position)
    {
    }
    const std::string& reason() const { return m_reason; }
    std::size_t position() const { return m_position; }

private:
    std::string m_reason;
    std::size_t m_position;
};

// A writer declined to write content that the file could not hold or read back
// faithfully (text the format cannot store, a count out of range). what() is the
// text shown to the user.
class SaveRefusedError : public AppError {
public:
    explicit SaveRefusedError(const std::string& text) : AppError(errorNumbers::internalError, text) {}
};

} // namespace kg
