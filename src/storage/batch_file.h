#pragma once

#include <cstdint>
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

// A batch file names at most some tens of thousands of chromosomes.
inline constexpr std::uint64_t largestBatchFile = std::uint64_t{1} << 20;

// The text of the batch file at `path`. Throws FileNotFoundError when there is none and
// FileAccessError, whose text names the file and says what it is, when it is no regular
// file or larger than largestBatchFile.
std::string readBatchFile(const std::string& path);

// Reads a batch file: items are separated by commas or line breaks, leading blanks of
// an item are skipped and a text item may stand in double quotes. Each entry is a project
// name followed by chromosome numbers (16-bit integers) and a terminating 0. An item that
// is not a number, or a file that ends inside an entry, is a problem; the rest is read on.
BatchFile parseBatchFile(std::string_view text);

// Where the project of a batch entry is: NAME.kgx in the projects folder (when one is given),
// else beside the batch file, where a batch is often kept with its projects. `path` is empty
// when neither is a regular file; `looked` names the places in the order they were tried.
struct BatchProjectPlace {
    std::string path;
    std::vector<std::string> looked;

    // The places looked at, for a message: "A or B".
    std::string lookedText() const;
};
BatchProjectPlace findBatchProject(const std::string& project, const std::string& projectsDir,
                                   const std::string& batchPath);

} // namespace kg
