#include "storage/project_file.h"
#include "storage/storage_errors.h"

#include <cstdint>
#include <string>
#include <string_view>

// Any input is either refused with the format error or read; what was read is
// written back as a file that reads again and is written back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        kg::decodeProject(bytes, false);
    } catch (const kg::FormatError&) {
    }
    std::string once;
    try {
        once = kg::resavedProject(bytes);
    } catch (const kg::FormatError&) {
        return 0;
    }
    if (kg::resavedProject(once) != once)
        __builtin_trap();
    return 0;
}
