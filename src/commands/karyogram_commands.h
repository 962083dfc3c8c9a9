#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/karyogram_host.h"
#include "commands/services.h"

namespace kg {

// The open project's karyogram as `choices` ask for it, its groups those the karyotype window
// shows (its ploidy and pairing), drawn through the display range the image shows at. Throws
// KaryotypeError.
KaryogramLayout karyogramLayout(const Document& doc, const KaryogramChoices& choices,
                                KaryotypeHost& karyotype, Karyogram* made = nullptr);

// Shows the karyogram as the document now stands, or why there is none.
void refreshKaryogram(const Document& doc, KaryogramHost& host, KaryotypeHost& karyotype);

// Karyogram...: the open project's karyogram in its window.
void karyogramCommand(Document& doc, Services& services);

// Save As...: the karyogram as PNG or TIFF at the image's pixels and resolution, or as SVG or PDF.
void saveKaryogram(Document& doc, Services& services);

void registerKaryogramCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
