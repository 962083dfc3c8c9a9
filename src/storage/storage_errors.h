#pragma once

#include "app_error.h"
#include "dialogs.h"

#include <stdexcept>
#include <string>

namespace kg {

// A file that is not what its reader expects. Carries the message box the reader
// shows; the reader catches it itself, so it never reaches the error reporter.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(Message message) : std::runtime_error(message.title), m_message(std::move(message))
    {
    }
    const Message& message() const { return m_message; }

private:
    Message m_message;
};

// A writer declined to write content that the file could not hold or read back
// faithfully (text the format cannot store, a count out of range). what() is the
// text shown to the user.
class SaveRefusedError : public AppError {
public:
    explicit SaveRefusedError(const std::string& text) : AppError(errorNumbers::internalError, text) {}
};

} // namespace kg
