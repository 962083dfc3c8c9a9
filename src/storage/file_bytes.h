#pragma once

#include <string>

namespace kg {

// The whole content of the file at `path`, read in one go so that the readers work
// on memory with known bounds. Throws FileNotFoundError when there is no such file
// and AppError when it cannot be read.
std::string readFileBytes(const std::string& path);

} // namespace kg
