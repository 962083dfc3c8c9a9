#pragma once

#include "commands/document.h"
#include "commands/karyotype_host.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kg {

// Brings the window's pairing up to the open project. A project opened anew brings its groups
// file, set aside (renamed, never deleted) with a note when it does not fit; after Save As or
// a first save the pairing goes with the chromosomes it fits, into the new groups file; a
// pairing the chromosomes no longer fit (added, removed, measured anew) gives way to
// consecutive ranks, its file set aside with a note.
void followPairing(const Document& doc, PairingState& state);

// The grouping of a further cell: its groups file when it fits. A file that does not fit is
// named in `notes` and left where it is: that project is not the one being edited.
CellGrouping addedCellGrouping(const AddedCell& cell, std::vector<std::string>& notes);

// The window's pairing actions on the open project. Each keeps the pairing in the groups file
// beside the project at once (atomically; a project never saved keeps it until it is saved)
// and shows the analysis again. Groups are those shown, by their index in the analysis.
void swapHomologues(Document& doc, KaryotypeHost& host, int first, int second);
// Into another group, or with `group` past the last into a group of its own.
void moveHomologue(Document& doc, KaryotypeHost& host, int chromosome, std::size_t group);
// Back to consecutive ranks: the groups file is removed.
void automaticHomologues(Document& doc, KaryotypeHost& host);
// The suggestion of suggestPairing at the window's ploidy.
void suggestHomologues(Document& doc, KaryotypeHost& host);

} // namespace kg
