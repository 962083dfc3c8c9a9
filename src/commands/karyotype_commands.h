#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/karyotype_host.h"
#include "commands/services.h"

#include <vector>

namespace kg {

// The open project's grouping: `pairing` when it has one, and the band profiles of its image
// for the groups' costs.
CellGrouping openCellGrouping(const Document& doc, const PairingState& pairing);

// The open project, grouped by `pairing`, and the added cells, grouped by their groups files
// where those fit, analysed at `ploidy`. Throws KaryotypeError.
KaryotypeResult analyseKaryotype(const Document& doc, const std::vector<AddedCell>& added, int ploidy,
                                 const PairingState& pairing);

// The cells of the window as it stands: its added cells, ploidy and pairing.
KaryotypeResult analyseKaryotype(const Document& doc, KaryotypeHost& host);

// Shows the analysis as the document now stands, or why there is none; the pairing follows
// the open project first (followPairing).
void refreshKaryotype(const Document& doc, KaryotypeHost& host);

// Karyotype...: the open project's karyotype in its window.
void karyotypeCommand(Document& doc, Services& services);

// Add cells...: another project, read beside the open one, as a further cell. A project
// that cannot be analysed, alone or with the cells there are, is refused with its reason.
void addKaryotypeCell(Document& doc, Services& services);

// Remove Cell: the chosen added cell is taken out again.
void removeKaryotypeCell(Document& doc, Services& services);

// Export...: every cell as a workbook or, when the name ends in .csv, as CSV.
void exportKaryotype(Document& doc, Services& services);

void registerKaryotypeCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
