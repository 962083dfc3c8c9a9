#pragma once

#include "model/number_text.h"

#include <string>

namespace kg::profileKeys {

// Where the settings store keeps the window placement and the profiles.
inline const std::string program = "Software\\Karyographer";
inline const std::string users = "Software\\Karyographer\\Users";

// "User 1": a profile's name value and, under `users`, its key. Written with the blank
// of the sign position, so there is exactly one blank before the number.
inline std::string userValue(int number)
{
    return "User" + signedText(number);
}

inline std::string userKey(int number)
{
    return users + "\\" + userValue(number);
}

// Keys of a profile's own, under its key, for what takes more than one value: the
// projects of Open Recent, and the size and place of each tool window by its control name.
inline std::string recentProjectsKey(int number)
{
    return userKey(number) + "\\Recent Projects";
}

inline std::string toolWindowKey(int number, const std::string& window)
{
    return userKey(number) + "\\Windows\\" + window;
}

// How the store writes a flag.
inline std::string flagText(bool flag)
{
    return flag ? "True" : "False";
}

} // namespace kg::profileKeys
