#include "commands/chromosome_deletion_commands.h"

#include "commands/engine.h"
#include "commands/main_command.h"
#include "model/completion.h"

namespace kg {

void deleteChromosomeCommand(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (const std::string refusal = chromosomeDeletionRefusal(doc.set); !refusal.empty()) {
        dialogs.message(programMessage(refusal, MessageIcon::Exclamation));
        return;
    }
    Engine engine(doc, services);
    MeasuringContext& ctx = engine.context();
    const int finished = doc.set.finishedChromosomes();
    std::optional<int> number = services.window.highlightedChromosome();
    if (!number || *number < 1 || *number > finished)
        number = askChromosomeNumber(ctx, "Which chromosome do you want to delete?", finished);
    if (!number)
        return;
    const MessageAnswer answer = dialogs.message(Message{"Delete Chromosome",
                                                         "Delete chromosome " + std::to_string(*number) +
                                                             " with its points and marks?\n" +
                                                             "The chromosomes after it move down one number.",
                                                         MessageIcon::Exclamation, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes)
        return;
    doc.deletion = deleteChromosome(ctx, *number);
    followDeletion(doc, services.menus);
}

void undoDeleteCommand(Document& doc, Services& services)
{
    followDeletion(doc, services.menus);
    if (!doc.deletion) {
        services.prompts.dialogs.message(Message{"Can't undo", "There is no deleted chromosome to put back.",
                                                 MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    Engine engine(doc, services);
    doc.deletion->undo(engine.context());
    doc.deletion.reset();
    followDeletion(doc, services.menus);
}

void followDeletion(Document& doc, Menus& menus)
{
    if (doc.deletion && !doc.deletion->stillApplies(doc.set))
        doc.deletion.reset();
    menus.setEnabled("mnuUndoDelete", doc.deletion.has_value());
}

void registerChromosomeDeletionCommands(CommandTable& table, Document& doc, Services& services)
{
    table.add("mnuDeleteChromosome", mainCommand(doc, services, deleteChromosomeCommand));
    table.add("mnuUndoDelete", mainCommand(doc, services, undoDeleteCommand));
}

} // namespace kg
