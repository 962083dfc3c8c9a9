#pragma once

#include "commands/document.h"
#include "commands/karyotype_idiogram_host.h"
#include "commands/services.h"
#include "figures/karyotype_idiogram_data.h"

#include <cstddef>
#include <vector>

namespace kg {

// The figure's rows: the karyotype window's cells (the open project and its added cells, groups in
// `host`'s order), then every added karyotype, all at the karyotype window's ploidy. Throws
// KaryotypeError.
std::vector<IdiogramKaryotype> karyotypeIdiogramRows(const Document& doc, KaryotypeHost& karyotype,
                                                     KaryotypeIdiogramHost& host);

// Shows the figure as the document and both windows now stand, or why there is none.
void refreshKaryotypeIdiogram(const Document& doc, Services& services, KaryotypeIdiogramHost& host);

// Idiogram... of the karyotype window: the idiogram of its cells, its groups in `order`.
void karyotypeIdiogramCommand(Document& doc, Services& services, KaryotypeIdiogramHost& host,
                              std::vector<std::size_t> order);

// Add karyotype...: a further row from projects chosen one after another, named by the user.
void addIdiogramKaryotype(Document& doc, Services& services, KaryotypeIdiogramHost& host);

// Remove Karyotype: the chosen added row is taken out again.
void removeIdiogramKaryotype(Document& doc, Services& services, KaryotypeIdiogramHost& host);

// Save...: the figure as PDF, SVG, PNG or TIFF (300 dpi) by the name's extension.
void saveKaryotypeIdiogram(Document& doc, Services& services, KaryotypeIdiogramHost& host);

} // namespace kg
