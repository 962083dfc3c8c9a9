#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"

namespace kg {

// Delete Chromosome...: the chromosome highlighted in the measurements table, or else the
// one the user names, deleted once the user confirms.
void deleteChromosomeCommand(Document& doc, Services& services);

// Undo Delete: the last deleted chromosome put back, while nothing has changed the set since.
void undoDeleteCommand(Document& doc, Services& services);

// After any command: a deletion that the set has moved on from can no longer be undone,
// and mnuUndoDelete says whether one can.
void followDeletion(Document& doc, Menus& menus);

void registerChromosomeDeletionCommands(CommandTable& table, Document& doc, Services& services);

} // namespace kg
