#pragma once

#include <string>

namespace kg {

// What `path` names when it is there but is not a regular file ("a folder", "a named pipe"),
// for messages that must say why such a file is not read; empty for a regular file or for
// nothing at all. Asking never opens the path, so a pipe cannot block.
std::string nonRegularFileKind(const std::string& path);

} // namespace kg
