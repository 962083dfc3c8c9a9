#include "storage/groups_file.h"

#include <cstdint>
#include <string_view>

// Any input is either refused with its reason or read; what was read is written back as a
// file that reads as the same groups and fingerprints.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const kg::GroupsFileContent read =
        kg::decodeGroupsFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.problem.empty())
        return 0;
    const kg::GroupsFileContent again = kg::decodeGroupsFile(kg::encodeGroupsFile(read.pairing));
    if (!again.problem.empty() || again.pairing.groups != read.pairing.groups ||
        again.pairing.fingerprints != read.pairing.fingerprints)
        __builtin_trap();
    return 0;
}
