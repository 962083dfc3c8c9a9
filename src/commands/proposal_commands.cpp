#include "commands/proposal_commands.h"

#include "commands/engine.h"
#include "commands/main_command.h"
#include "commands/proposal_editing.h"
#include "commands/proposal_replay.h"
#include "model/axis_replay.h"
#include "model/karyotype.h"
#include "model/micrometre_scale.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace kg {

namespace {

using Mode = ProposalSession::Mode;

constexpr const char* atClickItem = "mnuProposeAtClick";
constexpr const char* atClickNote = "Propose at Click: click on a chromosome to see its proposal.";

// The engine's view without its automatic scrolling: accepting a proposal must not move
// the picture under the user, wherever on it the proposal lies.
class StillView : public MeasuringView {
public:
    explicit StillView(MeasuringView& view) : m_view(view) {}
    float zoomFactor() const override { return m_view.zoomFactor(); }
    void repaint() override { m_view.repaint(); }
    void autoScroll(PointF) override {}
    void popupMouseMenu() override { m_view.popupMouseMenu(); }

private:
    MeasuringView& m_view;
};

void showProposals(Document& doc, Services& services, std::vector<Proposal> proposals)
{
    doc.proposals.shown = std::move(proposals);
    doc.proposals.held.reset();
    services.window.proposalsChanged();
}

void setMode(Document& doc, Services& services, Mode mode)
{
    doc.proposals.mode = mode;
    services.menus.setChecked(atClickItem, mode == Mode::AtClick);
    services.menus.setEnabled("mnuAcceptAllProposals", mode != Mode::Off);
}

// The checks before proposing; false stops the command.
bool readyToPropose(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen || doc.view.Bitmap.isNull()) {
        dialogs.message(
            programMessage("There is no image to propose chromosomes on.", MessageIcon::Exclamation));
        return false;
    }
    if (!doc.set.ChromosomeDone) {
        dialogs.message(programMessage(" You must finish measuring the current\n"
                                       "chromosome before chromosomes can be proposed.",
                                       MessageIcon::Exclamation));
        return false;
    }
    return true;
}

// Makes the open image ready once, away from the window; false when the user cancelled the
// wait (the image made ready is kept all the same).
bool prepareFinder(Document& doc, Services& services)
{
    if (doc.proposals.finder)
        return true;
    const QImage image = doc.view.Bitmap;
    std::shared_ptr<const ChromosomeFinder> finder;
    bool wanted = true;
    services.window.runInBackground("Looking at the image...", [&](const BackgroundProgress& progress) {
        finder = std::make_shared<const ChromosomeFinder>(image);
        wanted = progress(1, 1);
    });
    doc.proposals.finder = std::move(finder);
    return wanted;
}

std::string lengthText(const MeasuringSet& set, double pixels)
{
    if (missingMicrometreScale(set).empty())
        return fixedText(micrometres(set, pixels), 2) + " \xC2\xB5m";
    return fixedText(pixels, 1) + " pixels";
}

std::string describe(const MeasuringSet& set, const Proposal& proposal)
{
    return lengthText(set, proposal.length) + ", confidence " + fixedText(proposal.confidence, 2);
}

void noteShown(Document& doc, Services& services)
{
    const std::vector<Proposal>& shown = doc.proposals.shown;
    if (doc.proposals.mode == Mode::All) {
        const std::optional<ProposalSession::Held>& held = doc.proposals.held;
        const std::string moved = held && held->proposal < shown.size()
                                      ? "Proposed: " + describe(doc.set, shown[held->proposal]) + ". "
                                      : "";
        services.window.showNote(moved + std::to_string(shown.size()) +
                                 " proposals: Enter accepts all, a left click accepts one, a right click "
                                 "rejects one, a tip or centromere tick can be dragged, Esc ends.");
        return;
    }
    if (shown.empty()) {
        services.window.showNote("Propose at Click: no untraced chromosome there. Click on a chromosome.");
        return;
    }
    std::string text = "Proposed: ";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0)
            text += "; ";
        text += describe(doc.set, shown[i]);
    }
    services.window.showNote(text + ". Enter or a double click accepts, Esc or a right click rejects.");
}

void proposeAtClick(Document& doc, Services& services)
{
    if (doc.proposals.mode == Mode::AtClick) {
        endProposals(doc, services);
        return;
    }
    if (!readyToPropose(doc, services) || !prepareFinder(doc, services))
        return;
    showProposals(doc, services, {});
    setMode(doc, services, Mode::AtClick);
    services.window.showNote(atClickNote);
}

void proposeAll(Document& doc, Services& services)
{
    if (!readyToPropose(doc, services))
        return;
    setMode(doc, services, Mode::Off);
    showProposals(doc, services, {});
    const QImage image = doc.view.Bitmap;
    std::shared_ptr<const ChromosomeFinder> finder = doc.proposals.finder;
    ProposalRequest request;
    request.tracedAxes = tracedAxes(doc.set);
    ProposalResult result;
    services.window.runInBackground("Proposing chromosomes...", [&](const BackgroundProgress& progress) {
        if (!finder)
            finder = std::make_shared<const ChromosomeFinder>(image);
        request.progress = progress;
        result = finder->propose(request);
    });
    doc.proposals.finder = std::move(finder);
    if (result.cancelled) {
        services.window.showNote("Propose All was cancelled.");
        return;
    }
    if (result.proposals.empty()) {
        services.window.showNote("Propose All found no untraced chromosome.");
        return;
    }
    setMode(doc, services, Mode::All);
    showProposals(doc, services, std::move(result.proposals));
    noteShown(doc, services);
}

// Traces one proposal into the project; false when the set can take no more.
bool accept(Document& doc, Services& services, const Proposal& proposal)
{
    Engine engine(doc, services);
    const MeasuringContext& engineContext = engine.context();
    StillView still(engineContext.view);
    MeasuringContext ctx{
        engineContext.set,    engineContext.prefs,  engineContext.dialogs, engineContext.prompts,
        engineContext.menus,  engineContext.status, engineContext.surface, still,
        engineContext.numbers};
    traceProposal(ctx, proposal);
    return !doc.set.SetFull;
}

// The proposal shown under a click, when the click lies within its outline.
std::optional<std::size_t> proposalAt(const Document& doc, PointF imagePoint)
{
    std::optional<std::size_t> found;
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < doc.proposals.shown.size(); ++i) {
        const Proposal& proposal = doc.proposals.shown[i];
        const double distance = projectOntoAxis(proposal.axis, imagePoint).distance;
        if (distance <= std::max(proposal.width / 2, 3.0) && distance < best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

// The handle of a proposal shown under a press, within a few screen pixels.
std::optional<ProposalSession::Held> handleAt(const Document& doc, PointF imagePoint)
{
    using Handle = ProposalSession::Handle;
    const double reach = 6 / doc.view.ZoomFactor;
    const auto near = [&](PointF p) { return std::hypot(p.x - imagePoint.x, p.y - imagePoint.y) <= reach; };
    for (std::size_t i = 0; i < doc.proposals.shown.size(); ++i) {
        const Proposal& proposal = doc.proposals.shown[i];
        if (proposal.centromere && near(*proposal.centromere))
            return ProposalSession::Held{i, Handle::Centromere, proposal};
        if (near(proposal.axis.front()))
            return ProposalSession::Held{i, Handle::FirstTip, proposal};
        if (near(proposal.axis.back()))
            return ProposalSession::Held{i, Handle::LastTip, proposal};
    }
    return std::nullopt;
}

// Shift and a left click on a proposal put its centromere where the click falls on its axis,
// as Shift marks it while tracing: a proposal that found no constriction, or the wrong one,
// is given its centromere without being traced anew. False when no proposal lies there.
bool placeCentromere(Document& doc, Services& services, PointF imagePoint)
{
    const std::optional<std::size_t> hit = proposalAt(doc, imagePoint);
    if (!hit)
        return false;
    Proposal& shown = doc.proposals.shown[*hit];
    shown = withCentromereNear(shown, imagePoint);
    services.window.proposalsChanged();
    noteShown(doc, services);
    return true;
}

// Ctrl and a left click on a proposal cut it in two there, for two chromosomes touching tip
// to tip that were proposed as one; each part may then have its tip dragged. A cut leaving a
// part shorter than the proposal is wide is not made. False when no proposal lies there.
bool splitProposal(Document& doc, Services& services, PointF imagePoint)
{
    const std::optional<std::size_t> hit = proposalAt(doc, imagePoint);
    if (!hit)
        return false;
    std::vector<Proposal>& shown = doc.proposals.shown;
    const Proposal& proposal = shown[*hit];
    if (auto parts = splitAt(proposal, imagePoint, std::max(proposal.width, 3.0))) {
        shown[*hit] = std::move(parts->first);
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(*hit) + 1, std::move(parts->second));
        doc.proposals.held.reset();
        services.window.proposalsChanged();
        noteShown(doc, services);
    }
    return true;
}

// A left press on a proposal's centromere tick or tip takes it up, to be moved before the
// proposal is accepted: the user mends what is a little off instead of tracing it anew.
bool takeUpHandle(Document& doc, MouseButton button, PointF imagePoint)
{
    if (button != MouseButton::Left)
        return false;
    doc.proposals.held = handleAt(doc, imagePoint);
    return doc.proposals.held.has_value();
}

void pressOnProposalAll(Document& doc, Services& services, MouseButton button, PointF imagePoint)
{
    if (takeUpHandle(doc, button, imagePoint))
        return;
    const std::optional<std::size_t> hit = proposalAt(doc, imagePoint);
    if (!hit)
        return;
    std::vector<Proposal> left = doc.proposals.shown;
    const Proposal chosen = left[*hit];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(*hit));
    showProposals(doc, services, std::move(left));
    const bool room = button != MouseButton::Left || accept(doc, services, chosen);
    if (!room || doc.proposals.shown.empty())
        endProposals(doc, services);
    else
        noteShown(doc, services);
}

void pressForProposalAtClick(Document& doc, Services& services, MouseButton button, PointF imagePoint)
{
    if (takeUpHandle(doc, button, imagePoint))
        return;
    if (button != MouseButton::Left) {
        rejectShownProposals(doc, services);
        return;
    }
    ProposalRequest request;
    request.tracedAxes = tracedAxes(doc.set);
    request.seeds = {imagePoint};
    if (!prepareFinder(doc, services))
        return;
    showProposals(doc, services, doc.proposals.finder->propose(request).proposals);
    noteShown(doc, services);
}

} // namespace

void registerProposalCommands(CommandTable& table, Document& doc, Services& services)
{
    const std::pair<const char*, DocumentCommand> commands[] = {
        {atClickItem, proposeAtClick},
        {"mnuProposeAll", proposeAll},
        {"mnuAcceptAllProposals", acceptShownProposals},
    };
    for (const auto& [name, command] : commands)
        table.add(name, mainCommand(doc, services, command));
}

bool proposing(const Document& doc)
{
    return doc.proposals.mode != Mode::Off;
}

bool proposalPress(Document& doc, Services& services, MouseButton button, Modifiers modifiers,
                   PointF position)
{
    if (!proposing(doc))
        return false;
    const ImagePoint at = toImagePixels(position, doc.view.ZoomFactor);
    const PointF imagePoint{at.x, at.y};
    if (button == MouseButton::Left && modifiers.shift && placeCentromere(doc, services, imagePoint))
        return true;
    if (button == MouseButton::Left && modifiers.ctrl && splitProposal(doc, services, imagePoint))
        return true;
    if (doc.proposals.mode == Mode::All)
        pressOnProposalAll(doc, services, button, imagePoint);
    else
        pressForProposalAtClick(doc, services, button, imagePoint);
    return true;
}

void dragProposal(Document& doc, Services& services, PointF position)
{
    const std::optional<ProposalSession::Held>& held = doc.proposals.held;
    if (!held || held->proposal >= doc.proposals.shown.size())
        return;
    const ImagePoint at = toImagePixels(position, doc.view.ZoomFactor);
    const PointF imagePoint{at.x, at.y};
    Proposal& shown = doc.proposals.shown[held->proposal];
    switch (held->handle) {
    case ProposalSession::Handle::Centromere:
        shown = withCentromereNear(held->taken, imagePoint);
        break;
    case ProposalSession::Handle::FirstTip:
    case ProposalSession::Handle::LastTip:
        shown = withTipAt(held->taken, held->handle == ProposalSession::Handle::FirstTip, imagePoint);
        break;
    }
    services.window.proposalsChanged();
    noteShown(doc, services);
}

void dropProposal(Document& doc)
{
    doc.proposals.held.reset();
}

void acceptShownProposals(Document& doc, Services& services)
{
    if (!proposing(doc))
        return;
    const std::vector<Proposal> shown = std::exchange(doc.proposals.shown, {});
    services.window.proposalsChanged();
    for (const Proposal& proposal : shown) {
        if (!accept(doc, services, proposal))
            break;
    }
    if (doc.proposals.mode == Mode::All || doc.set.SetFull)
        endProposals(doc, services);
    else
        services.window.showNote(atClickNote);
}

void rejectShownProposals(Document& doc, Services& services)
{
    if (doc.proposals.mode == Mode::All) {
        endProposals(doc, services);
        return;
    }
    showProposals(doc, services, {});
    services.window.showNote(atClickNote);
}

void endProposals(Document& doc, Services& services)
{
    const bool wasShowing = proposing(doc) || !doc.proposals.shown.empty();
    setMode(doc, services, Mode::Off);
    showProposals(doc, services, {});
    if (wasShowing)
        services.window.showNote("");
}

} // namespace kg
