#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kg {

// A file of one of the program's own kinds, read whole into memory, so that the
// readers work with known bounds, but only once it has shown to be one: a regular file (no pipe or device,
// which could block or never end) that starts with `magic` and holds at most `largest` bytes. Throws
// FileNotFoundError when there is no such file, FormatError when it is not such a file and AppError when it
// cannot be read.
std::string readOwnFile(const std::string& path, std::string_view magic, std::uint64_t largest);

} // namespace kg
