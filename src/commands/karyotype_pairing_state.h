#pragma once

#include "model/homologue_pairing.h"

#include <optional>
#include <string>
#include <vector>

namespace kg {

// The homologue pairing of the open project while the karyotype window lives: the groups
// file's or the user's, else none (consecutive ranks).
struct PairingState {
    // The project file the pairing belongs to; empty for a project never saved.
    std::string projectPath;
    std::optional<SavedPairing> pairing;
    // A pairing made before the project had a file, saved beside it once it has one.
    bool unsaved = false;
    // A groups file that did not fit but could not be set aside: it is not written over.
    bool unfitFileLeft = false;
    // What the user should know: a groups file set aside and why, a pairing not yet saved.
    std::vector<std::string> notes;
    // The groups files of added cells that do not fit, as the last analysis found them.
    std::vector<std::string> addedCellNotes;
};

} // namespace kg
