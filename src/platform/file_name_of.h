#pragma once

#include <string>

namespace kg {

// The file name of a path: the text after its last separator. Paths written on
// Windows ("C:\cells\a.bmp") are understood on every platform.
inline std::string FileNameOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

} // namespace kg
