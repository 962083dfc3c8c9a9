#pragma once

#include "model/measuring_set.h"
#include "storage/comments_block.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kg {

namespace projectFormat {
constexpr std::string_view magic = "Karyographer";
constexpr float currentVersion = 3.01f;
constexpr float oldVersion = 3.0f;
// Stored for an empty set ID and for a set without a points list.
constexpr std::string_view none = "(None)";
// Strings end at the byte E9 ("é"), so text cannot hold that character.
constexpr std::u32string_view unstorable = U"\u00E9";
// No project comes near this: it would hold some thirteen million marks. A larger file
// is refused before it is read, so a stray huge file costs neither time nor memory.
constexpr std::uint64_t largestFile = std::uint64_t{256} << 20;
} // namespace projectFormat

// The content of a project file as the reader finds it. Tables are indexed from 1
// like those of MeasuringSet; index 0 is unused.
struct ProjectFile {
    float Version = projectFormat::currentVersion;
    float ImageResolution = 0;
    float Magnification = -1.0f;
    std::string ImagePath;
    std::string SetID;                            // empty when the file holds "(None)"
    std::string PointsFilePath;                   // "(None)" when the set uses no points list
    int ChromosomeNumber = 1;                     // N: the records of chromosomes 1 to N - 1 follow
    std::vector<ChromosomeRecord> Chromosomes{1}; // indices 0 to N - 1
    std::vector<TraceEvent> TraceEvents{1};       // indices 0 to TraceEventCount
    std::vector<Mark> Marks{1};                   // indices 0 to MarkCount
    std::vector<TextNote> TextNotes;
    CommentsBlock Comments;
};

enum class ProjectVersion { Current, Old };

// Checks the magic and the version that open a project file.
ProjectVersion projectVersionOf(std::string_view bytes);

// Decodes a whole project file; the comments block is looked for only where
// comments are available. Throws FormatError at the first inconsistency.
ProjectFile decodeProject(std::string_view bytes, bool commentsAvailable);

// Moves a file's content into the set as reading leaves it before the image is
// loaded: ChromosomeNumber is N - 1, to be raised by preparing the next chromosome.
void applyProjectFile(ProjectFile&& file, MeasuringSet& set);

// A project file read into a set of its own as opening it leaves the set, the next
// chromosome prepared, without the types of its points list: for reading a project beside
// the open one. Throws FormatError for a file that is not a project.
MeasuringSet readProjectSet(const std::string& path);

// Drops deleted marks, keeping the order of the others.
void compactMarks(MeasuringSet& set);

// The project file of the set; `comments` is null where comments are unavailable.
// Throws SaveRefusedError for content the file cannot hold or read back.
std::string encodeProject(const MeasuringSet& set, const CommentsBlock* comments);

// What saving a project writes right after it was read: the file as the program
// would write it back. Throws FormatError or SaveRefusedError.
std::string resavedProject(std::string_view bytes);

} // namespace kg
