#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"
#include "model/tracing.h"

namespace kg {

// The Chromosome, Points and pop-up menus' items, and the set's display items.
void registerMeasuringCommands(CommandTable& table, Document& doc, Services& services);

// A mouse press on picMain at `position` (view pixels): the click an armed Add Text
// waits for, a Ctrl+A click that opens the text entry, or else the tracing step.
void pressOnPicture(Document& doc, Services& services, MouseButton button, Modifiers modifiers, KeysHeld keys,
                    PointF position);

} // namespace kg
