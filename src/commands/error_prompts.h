#pragma once

#include <string>

namespace kg {

// The error reporter's own window.
class ErrorPrompts {
public:
    virtual ~ErrorPrompts() = default;

    // A caption, a short title and an explanation, with one OK button.
    virtual void errorWindow(const std::string& caption, const std::string& title,
                             const std::string& description) = 0;
};

} // namespace kg
