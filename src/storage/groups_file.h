#pragma once

#include "model/homologue_pairing.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kg {

// The pairing of a project is kept as text beside it, in NAME.kgx.groups: one group a line,
// its chromosome numbers separated by blanks or commas; lines starting with # are comments.
// The program writes one comment the reader checks, "#measured 1:8a0c3f12 2:...", each
// chromosome's measurementFingerprint, so that a chromosome measured anew shows; a file
// written by hand may leave it out. The project file itself knows nothing of it.

// More than a hundred chromosomes with their fingerprints take a few kilobytes.
constexpr std::size_t largestGroupsFile = 64 * 1024;

std::string groupsFilePath(const std::string& projectPath);

// The groups and fingerprints read, or why the text is no groups file (`problem`, in the
// user's words and naming the line).
struct GroupsFileContent {
    SavedPairing pairing;
    std::string problem;
};

GroupsFileContent decodeGroupsFile(std::string_view text);
std::string encodeGroupsFile(const SavedPairing& pairing);

// The file at `path`; nothing when there is none. Whatever the file holds (another kind of
// file, a folder, something too large or unreadable) comes back as the problem.
std::optional<GroupsFileContent> readGroupsFile(const std::string& path);

// The file at `path` checked against `set`: its problem, else why it does not fit
// (pairingMismatch); nothing when there is no file.
std::optional<GroupsFileContent> readGroupsFileFor(const std::string& path, const MeasuringSet& set);

// Saves atomically (saveFile). Throws FileAccessError.
void saveGroupsFile(const std::string& path, const SavedPairing& pairing);

// Moves the file out of the way under a free name beside it ("NAME.kgx.groups.unfit",
// then ".unfit-2", ...) and returns that name. Throws FileAccessError.
std::string setAsideGroupsFile(const std::string& path);

// Removes the file, if there is one. Throws FileAccessError when it stays.
void removeGroupsFile(const std::string& path);

} // namespace kg
