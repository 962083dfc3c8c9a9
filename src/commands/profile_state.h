#pragma once

#include <string>
#include <vector>

namespace kg {

// The user profiles as the settings store lists them.
struct ProfileState {
    int NumUsers = 0;                      // at most maxUsers
    int CurrentUser = 0;                   // from 1
    std::vector<std::string> UserNames{1}; // indices 0 to NumUsers; entry 0 is not used
    // Told once per run that the store cannot keep changes.
    bool UnsavedTold = false;
};

namespace limits {
constexpr int maxUsers = 255; // the count is kept in one byte
} // namespace limits

} // namespace kg
