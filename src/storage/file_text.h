#pragma once

#include <string>
#include <string_view>

namespace kg {

// Text at the file boundary: UTF-8 in memory, Windows-1252 in the files.

// Text the user typed. A character the code page lacks, or one of `forbidden`, is
// refused with a SaveRefusedError that names `subject` ("The set ID") and
// `fileKind` ("project file"), so no file is written that would read back wrong.
std::string storableText(std::string_view utf8, std::u32string_view forbidden, const std::string& subject,
                         const std::string& fileKind);

// Paths and font names, which the user does not type, are never refused. A
// character that cannot be stored (one the code page lacks, one of `escaped`, and
// "<" itself) is written as "<U+XXXX>". Windows forbids "<" in file names, so an
// older program sees a missing file, and this one reads the character back.
std::string escapedText(std::string_view utf8, std::u32string_view escaped, const std::string& subject);

// Undoes escapedText: only the escapes it writes are turned back into characters.
std::string unescapedText(std::string_view bytes, std::u32string_view escaped);

} // namespace kg
