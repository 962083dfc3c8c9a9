#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"
#include "idiogram/idiogram_host.h"
#include "idiogram/recorded_picture.h"

#include <optional>
#include <string>

namespace kg {

// Draw...: the whole open project, or a comparison of chromosomes chosen one by one from
// one project after another.
void drawCommand(Document& doc, Services& services);

// Draw Batch: the chromosomes a batch file names, project by project, side by side.
void drawBatch(Document& doc, Services& services);

// One compared chromosome, drawn 500 pixels long with its events placed by their share of
// its own length; a data error is told and the window starts afresh.
void drawComparedChromosome(IdiogramHost& host, const MeasuringSet& set, Color euColor, int chromosome);

// The chooser's rule: the text must be one whole number from 1 to `finished`, written as
// the user's locale or with "." writes it; nothing otherwise.
std::optional<int> chosenChromosome(const std::string& text, int finished);

// Save Idiogram As: the whole picture where the user says, as a Windows bitmap or, by the
// name's extension, as SVG, PDF, PNG or TIFF. The name it was written under; nothing when the
// user gave none.
std::optional<std::string> saveIdiogramAs(Document& doc, Services& services, const RecordedPicture& picture);

// Save Idiogram: under `savedAs`, the name the window's picture was last saved under,
// without asking; a picture never saved is asked for a name as Save As does.
std::optional<std::string> saveIdiogram(Document& doc, Services& services, const RecordedPicture& picture,
                                        const std::string& savedAs);

void registerIdiogramCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
