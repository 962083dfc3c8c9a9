#include "commands/measuring_commands.h"

#include "commands/calibration.h"
#include "commands/engine.h"
#include "commands/main_command.h"
#include "commands/proposal_commands.h"
#include "commands/repaint.h"
#include "commands/text_annotations.h"
#include "model/completion.h"
#include "model/point_marking.h"
#include "model/summary.h"
#include "model/undo.h"
#include "platform/menu_tree.h"

#include <functional>
#include <utility>
#include <vector>

namespace kg {

namespace {

using EngineCommand = std::function<void(MeasuringContext&)>;

DocumentCommand onEngine(EngineCommand action)
{
    return [action = std::move(action)](Document& doc, Services& services) {
        Engine engine(doc, services);
        action(engine.context());
    };
}

// The new length is written beside its chromosome at once when lengths are shown.
void finishShowingLength(Document& doc, Services& services)
{
    onEngine(finishCommand)(doc, services);
    if (doc.view.Overlays.ShowLengths)
        repaint(doc, services);
}

void showSummary(Document& doc, Services& services)
{
    services.window.showSummary(summaryLines(doc.set));
}

void toggleChromosomeDisplay(Document&, Services& services)
{
    const char* name = "mnuEnableChromosomeDisplay";
    services.menus.setChecked(name, !services.menus.item(name).checked);
}

void notYetImplemented(Document&, Services& services)
{
    services.prompts.dialogs.message(programMessage("Not yet implemented", MessageIcon::None));
}

} // namespace

void registerMeasuringCommands(CommandTable& table, Document& doc, Services& services)
{
    std::vector<std::pair<std::string, DocumentCommand>> commands = {
        {"mnuBackspace", onEngine(undoStep)},
        {"mnuRestart", onEngine(restartChromosome)},
        {"mnuRestartSet", onEngine(restartSet)},
        {"mnuEuchromatin", onEngine(euchromatinSwitch)},
        {"mnuHeterochromatin", onEngine(heterochromatinSwitch)},
        {"mnuHetEu", onEngine(toggleChromatin)},
        {"mnuCentromere", onEngine(markCentromere)},
        {"mnuMouseCent", onEngine(markCentromere)},
        {"mnuFinish", finishShowingLength},
        {"mnuNewP", onEngine([](MeasuringContext& ctx) { defineType(ctx, DefineOrigin::PointsMenu); })},
        {"mnuNewPoint", onEngine([](MeasuringContext& ctx) { defineType(ctx, DefineOrigin::MouseMenu); })},
        {"mnuDisplayChromosomeNow", showSummary},
        {"mnuEnableChromosomeDisplay", toggleChromosomeDisplay},
        {"mnuDisplayIdiogram", notYetImplemented},
        {"mnuCentromereSize", notYetImplemented},
        {"mnuPointSize", notYetImplemented},
    };
    for (int k = 1; k <= limits::maxPointTypes; ++k) {
        const DocumentCommand place = onEngine([k](MeasuringContext& ctx) { placePoint(ctx, k); });
        commands.emplace_back(indexedName("mnuP", k), place);
        commands.emplace_back(indexedName("mnuPoints", k), place);
    }
    for (auto& [name, command] : commands)
        table.add(name, mainCommand(doc, services, std::move(command)));
}

void pressOnPicture(Document& doc, Services& services, MouseButton button, Modifiers modifiers, KeysHeld keys,
                    PointF position)
{
    if (calibrationPress(doc, services, button, position))
        return;
    if (proposalPress(doc, services, button, modifiers, position))
        return;
    const PointF textPosition{position.x + 2, position.y - 6};
    if (button == MouseButton::Left && doc.textPlacement.AddTextArmed) {
        addTextAt(doc, services, textPosition);
        return;
    }
    if (modifiers.ctrlOnly() && keys.a) {
        showTextEntryAt(doc, services, textPosition);
        return;
    }
    Engine engine(doc, services);
    traceClick(engine.context(), button, modifiers, keys, position);
}

} // namespace kg
