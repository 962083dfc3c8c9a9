#pragma once

#include "kgtool/subcommand.h"
#include "platform/dialogs.h"
#include "storage/storage_errors.h"

#include <iostream>

namespace kg::tool {

// A message of the program on standard error: its title, then its lines.
inline void printMessage(const Message& message)
{
    std::cerr << message.title << '\n' << message.text << '\n';
}

// A file its reader refused: the program's message for that kind of file, then the
// reader's reason and where it stopped.
inline int refuseFile(const Message& message, const FormatError& error)
{
    printMessage(message);
    std::cerr << error.what() << '\n';
    return refused;
}

} // namespace kg::tool
