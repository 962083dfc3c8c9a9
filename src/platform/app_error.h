#pragma once

#include <stdexcept>
#include <string>

namespace kg {

// A failure inside a command, carrying the run-time error number by which the error
// reporter chooses its window and text.
class AppError : public std::runtime_error {
public:
    AppError(int number, const std::string& what) : std::runtime_error(what), m_number(number) {}
    int number() const { return m_number; }

    // What the user is told besides the error number, in a line of its own; empty when
    // the number says all there is.
    virtual std::string detail() const { return {}; }

private:
    int m_number;
};

namespace errorNumbers {
constexpr int invalidArgument = 5;
constexpr int outOfMemory = 7;
constexpr int internalError = 51; // any failure without a number of its own
constexpr int fileNotFound = 53;
constexpr int fileAccess = 75;
constexpr int documentComponent = 336;
constexpr int dialogCancelled = 32755;
} // namespace errorNumbers

// A file could not be opened, written or renamed into place. what() names the file and
// the cause ("Could not save /a/b.kgx: No space left on device"), for the user too.
class FileAccessError : public AppError {
public:
    explicit FileAccessError(const std::string& what) : AppError(errorNumbers::fileAccess, what) {}
    std::string detail() const override { return what(); }
};

class FileNotFoundError : public AppError {
public:
    explicit FileNotFoundError(const std::string& path)
        : AppError(errorNumbers::fileNotFound, "file not found: " + path)
    {
    }
};

class DocumentComponentError : public AppError {
public:
    explicit DocumentComponentError(const std::string& what) : AppError(errorNumbers::documentComponent, what)
    {
    }
};

// The user cancelled a file, colour or font dialog; reported silently.
class DialogCancelledError : public AppError {
public:
    DialogCancelledError() : AppError(errorNumbers::dialogCancelled, "dialog cancelled") {}
};

} // namespace kg
