#pragma once

#include <string>
#include <string_view>

namespace kg {

// Writes `bytes` as the complete new content of the file at `path`. The data goes to
// a temporary file beside it, reaches the disk, and only then replaces the old file,
// so a failed or interrupted save leaves the previous file as it was. Throws
// FileAccessError; returning means the file is saved.
void saveFile(const std::string& path, std::string_view bytes);

} // namespace kg
