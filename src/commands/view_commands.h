#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"

#include <string>

namespace kg {

// The Image and View menus' items: zoom, overlay options, lengths and scale bar, copies of the
// picture, text, automatic scrolling.
void registerViewCommands(CommandTable& table, Document& doc, Services& services);

// The caption of mnuAutoScroll, which names what choosing it does.
std::string autoScrollCaption(bool autoScroll);

} // namespace kg
