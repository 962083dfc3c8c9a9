#include "storage/points_list_file.h"
#include "storage/storage_errors.h"

#include <cstdint>
#include <string>
#include <string_view>

// Any input is either refused with the format error or read; what was read is
// written back as a file that reads again and is written back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string once;
    try {
        once = kg::resavedPointsList(bytes);
    } catch (const kg::FormatError&) {
        return 0;
    }
    if (kg::resavedPointsList(once) != once)
        __builtin_trap();
    return 0;
}
