#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/services.h"
#include "model/tracing.h"

namespace kg {

// Propose at Click, Propose All and Accept All Proposals of the Chromosome menu.
void registerProposalCommands(CommandTable& table, Document& doc, Services& services);

// Whether proposals are asked for or shown, so that picMain's Enter, Esc and double click
// are theirs rather than tracing's.
bool proposing(const Document& doc);

// A press on picMain while proposing (`position` in view pixels): with Propose at Click a
// left click proposes the chromosome there and a right click rejects what is shown; after
// Propose All a left click on a proposal accepts it and a right click rejects it. Either way a
// left press on the centromere tick or a tip of a proposal takes it up instead, and a left
// click with Shift on a proposal puts its centromere there, one with Ctrl cuts it in two
// there. False when not proposing: the press is tracing's.
bool proposalPress(Document& doc, Services& services, MouseButton button, Modifiers modifiers,
                   PointF position);

// The left button moving with a proposal taken up by its centromere tick
// (dragged along the axis) or a tip (the axis cut or continued to the pointer); `position`
// in view pixels. Releasing it puts the proposal down.
void dragProposal(Document& doc, Services& services, PointF position);
void dropProposal(Document& doc);

// Enter or a double click: every proposal shown is traced into the project.
void acceptShownProposals(Document& doc, Services& services);

// Esc: with Propose at Click the proposal shown goes, the mode stays; after Propose All
// every proposal left goes.
void rejectShownProposals(Document& doc, Services& services);

// Drops every proposal and leaves proposing; the image made ready stays for the next.
void endProposals(Document& doc, Services& services);

} // namespace kg
