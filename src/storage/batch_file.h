#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kg {

// One project of an idiogram batch file: its base name, the line it stands on and the
// chromosomes (marking order) to draw from it.
struct BatchEntry {
    std::string project;
    int line = 0;
    std::vector<int> chromosomes;
};

// What is wrong with an item, on its line.
struct BatchProblem {
    int line = 0;
    std::string text;
};

struct BatchFile {
    std::vector<BatchEntry> entries;
    std::vector<BatchProblem> problems;
};

// Reads a batch file: items are separated by commas or line breaks, leading blanks of
// an item are skipped and a text item may stand in double quotes. Each entry is a project
// name followed by chromosome numbers (16-bit integers) and a terminating 0. An item that
// is not a number, or a file that ends inside an entry, is a problem; the rest is read on.
BatchFile parseBatchFile(std::string_view text);

} // namespace kg
