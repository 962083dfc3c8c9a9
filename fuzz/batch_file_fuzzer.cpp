#include "storage/batch_file.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

// Any input is read: every entry's chromosomes are 16-bit numbers other than the
// terminating 0, and every problem names a line of the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kg::BatchFile batch = kg::parseBatchFile(text);
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const kg::BatchEntry& entry : batch.entries)
        for (const int chromosome : entry.chromosomes)
            if (chromosome == 0 || chromosome < INT16_MIN || chromosome > INT16_MAX)
                __builtin_trap();
    for (const kg::BatchProblem& problem : batch.problems)
        if (problem.line < 1 || problem.line > lines)
            __builtin_trap();
    return 0;
}
