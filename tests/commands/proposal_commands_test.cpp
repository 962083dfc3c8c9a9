#include "commands/proposal_commands.h"

#include "command_fixture.h"
#include "commands/measuring_commands.h"
#include "commands/project_commands.h"
#include "model/axis_replay.h"
#include "model/completion.h"
#include "storage/project_file.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kg {
namespace {

// The point `arc` image pixels along the axis from its first tip.
PointF pointAlong(const std::vector<PointF>& axis, double arc)
{
    PointF at = axis.front();
    double walked = 0;
    for (std::size_t i = 1; i < axis.size() && walked < arc; ++i) {
        const PointF a = axis[i - 1];
        const PointF b = axis[i];
        const double step = std::hypot(b.x - a.x, b.y - a.y);
        const double t = std::min(1.0, (arc - walked) / step);
        at = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        walked += step;
    }
    return at;
}

// The sample set open at 2:1: a spread with a dozen of its chromosomes traced.
class ProposalCommands : public test::CommandFixture {
protected:
    ProposalCommands()
    {
        readProject(doc, services, std::string(KG_EXAMPLES_DIR) + "/sample_set.kgx");
        view.ZoomLevel = 2;
        view.ZoomFactor = 2;
        registerProposalCommands(table, doc, services);
        dialogs.clearPrompts();
    }

    void run(const std::string& name) { (*table.find(name))(); }
    void press(PointF image, MouseButton button = MouseButton::Left, Modifiers modifiers = {})
    {
        pressOnPicture(doc, services, button, modifiers, {}, {image.x * 2, image.y * 2});
    }
    std::string projectBytes() const { return encodeProject(set, nullptr); }
    int finished() const { return set.finishedChromosomes(); }

    CommandTable table;
};

TEST_F(ProposalCommands, AcceptingTracesTheSameChromosomeAsTheEquivalentClicks)
{
    run("mnuProposeAll");
    ASSERT_FALSE(doc.proposals.shown.empty());
    const Proposal proposal = doc.proposals.shown.front();
    const MeasuringSet before = set;

    press(proposal.axis[proposal.axis.size() / 2]);
    EXPECT_EQ(finished(), 13);
    const MeasuringSet accepted = set;
    const std::string acceptedBytes = projectBytes();
    endProposals(doc, services);

    set = before;
    const std::vector<AxisClick> clicks = axisClicks(
        proposal.axis, proposal.centromere ? std::optional<double>(proposal.centromereAt) : std::nullopt);
    for (const AxisClick& click : clicks) {
        Modifiers modifiers;
        modifiers.shift = click.centromere;
        press(click.at, MouseButton::Left, modifiers);
    }
    finishCommand(measuring);

    EXPECT_EQ(projectBytes(), acceptedBytes);
    EXPECT_EQ(set.markCount(), accepted.markCount());
    const ChromosomeRecord& record = set.Chromosomes[13];
    EXPECT_EQ(record.TotalLength, accepted.Chromosomes[13].TotalLength);
    EXPECT_NEAR(record.TotalLength, proposal.length, 0.001 * proposal.length);
    EXPECT_EQ(record.CentromereMarked, proposal.centromere ? 1 : 0);
    EXPECT_FLOAT_EQ(record.ShortHet + record.LongHet, 0);
}

TEST_F(ProposalCommands, RejectedProposalsLeaveTheProjectUnchanged)
{
    const std::string before = projectBytes();
    const bool changed = set.ProjectChanged;

    run("mnuProposeAll");
    const std::vector<Proposal> all = doc.proposals.shown;
    ASSERT_GE(all.size(), 2u);
    press(all[0].axis[all[0].axis.size() / 2], MouseButton::Right);
    EXPECT_EQ(doc.proposals.shown.size(), all.size() - 1);
    rejectShownProposals(doc, services); // Esc
    EXPECT_FALSE(proposing(doc));
    EXPECT_TRUE(doc.proposals.shown.empty());

    run("mnuProposeAtClick");
    EXPECT_TRUE(menus.item("mnuProposeAtClick").checked);
    press(all[1].axis[all[1].axis.size() / 2]);
    ASSERT_EQ(doc.proposals.shown.size(), 1u);
    EXPECT_NEAR(doc.proposals.shown[0].length, all[1].length, 0.02 * all[1].length);
    ASSERT_FALSE(window.notes.empty());
    EXPECT_NE(window.notes.back().find("\xC2\xB5m, confidence"), std::string::npos) << window.notes.back();
    press(all[1].axis.front(), MouseButton::Right);
    EXPECT_TRUE(doc.proposals.shown.empty());
    EXPECT_TRUE(proposing(doc)); // the mode stays until its item is unchecked
    run("mnuProposeAtClick");
    EXPECT_FALSE(proposing(doc));
    EXPECT_FALSE(menus.item("mnuProposeAtClick").checked);

    EXPECT_EQ(projectBytes(), before);
    EXPECT_EQ(set.ProjectChanged, changed);
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(ProposalCommands, TheCentromereDraggedBeforeAcceptingIsWhereTheChromosomeGetsIt)
{
    run("mnuProposeAll");
    std::optional<Proposal> found;
    for (const Proposal& proposal : doc.proposals.shown) {
        if (proposal.centromere && proposal.length > 120 && proposal.centromereAt > 30)
            found = proposal;
    }
    ASSERT_TRUE(found);
    endProposals(doc, services);
    run("mnuProposeAtClick");
    press(found->axis[found->axis.size() / 2]);
    ASSERT_EQ(doc.proposals.shown.size(), 1u);
    const Proposal shown = doc.proposals.shown[0];
    ASSERT_TRUE(shown.centromere);

    press(*shown.centromere); // takes up the tick rather than proposing anew
    ASSERT_TRUE(doc.proposals.held);
    const double wanted = shown.centromereAt - 20;
    const PointF to = pointAlong(shown.axis, wanted);
    dragProposal(doc, services, {to.x * 2, to.y * 2});
    dropProposal(doc);
    ASSERT_EQ(doc.proposals.shown.size(), 1u);
    EXPECT_NEAR(doc.proposals.shown[0].centromereAt, wanted, 0.01);
    EXPECT_EQ(doc.proposals.shown[0].length, shown.length);

    acceptShownProposals(doc, services);
    const ChromosomeRecord& record = set.Chromosomes[13];
    EXPECT_EQ(record.CentromereMarked, 1);
    EXPECT_NEAR(record.ShortEu, std::min(wanted, shown.length - wanted), 0.002 * shown.length);
}

TEST_F(ProposalCommands, AfterProposeAllATipDraggedBeforeAcceptingIsWhereTheChromosomeEnds)
{
    run("mnuProposeAll");
    const std::vector<Proposal> all = doc.proposals.shown;
    const auto longest = std::ranges::max_element(all, {}, &Proposal::length);
    ASSERT_GT(longest->length, 100);
    const Proposal& chosen = *longest;

    press(chosen.axis.back()); // takes up the tip rather than accepting the proposal
    ASSERT_TRUE(doc.proposals.held);
    EXPECT_EQ(finished(), 12);
    const double wanted = chosen.length - 15;
    const PointF to = pointAlong(chosen.axis, wanted);
    dragProposal(doc, services, {to.x * 2, to.y * 2});
    dropProposal(doc);
    EXPECT_EQ(finished(), 12);
    ASSERT_EQ(doc.proposals.shown.size(), all.size());
    EXPECT_EQ(window.notes.back().rfind("Proposed: ", 0), 0u) << window.notes.back();

    press(pointAlong(chosen.axis, wanted / 2)); // a click on it accepts it as it now is
    ASSERT_EQ(finished(), 13);
    EXPECT_NEAR(set.Chromosomes[13].TotalLength, wanted, 0.002 * wanted);
    EXPECT_EQ(doc.proposals.shown.size(), all.size() - 1);
}

TEST_F(ProposalCommands, AShiftClickGivesAProposalWithoutOneItsCentromere)
{
    run("mnuProposeAll");
    ASSERT_FALSE(doc.proposals.shown.empty());
    Proposal& without = doc.proposals.shown.front(); // as if no constriction had shown
    without.centromere.reset();
    without.centromereAt = 0;
    const double wanted = without.length / 3;
    const std::vector<PointF> axis = without.axis;

    Modifiers shift;
    shift.shift = true;
    press(pointAlong(axis, wanted), MouseButton::Left, shift);
    EXPECT_EQ(finished(), 12); // not accepted yet
    ASSERT_TRUE(doc.proposals.shown.front().centromere);
    EXPECT_NEAR(doc.proposals.shown.front().centromereAt, wanted, 0.5);

    press(pointAlong(axis, wanted * 2));
    ASSERT_EQ(finished(), 13);
    EXPECT_EQ(set.Chromosomes[13].CentromereMarked, 1);
    EXPECT_NEAR(set.Chromosomes[13].ShortEu, wanted, 0.5);
}

TEST_F(ProposalCommands, ACtrlClickCutsAProposalInTwoThatAreAcceptedAsTwoChromosomes)
{
    run("mnuProposeAll");
    const std::vector<Proposal> all = doc.proposals.shown;
    const auto longest = std::ranges::max_element(all, {}, &Proposal::length);
    const auto index = static_cast<std::size_t>(longest - all.begin());
    Modifiers ctrl;
    ctrl.ctrl = true;

    press(longest->axis.front(), MouseButton::Left, ctrl); // too near a tip: nothing is cut
    ASSERT_EQ(doc.proposals.shown.size(), all.size());
    press(pointAlong(longest->axis, 0.4 * longest->length), MouseButton::Left, ctrl);
    ASSERT_EQ(doc.proposals.shown.size(), all.size() + 1);
    EXPECT_EQ(finished(), 12);
    const Proposal& first = doc.proposals.shown[index];
    const Proposal& second = doc.proposals.shown[index + 1];
    EXPECT_NEAR(first.length, 0.4 * longest->length, 0.5);
    EXPECT_NEAR(first.length + second.length, longest->length, 0.01);
    EXPECT_EQ(first.axis.back(), second.axis.front());

    run("mnuAcceptAllProposals");
    EXPECT_EQ(finished(), 12 + static_cast<int>(all.size()) + 1);
}

TEST_F(ProposalCommands, AChromosomeBeingTracedBlocksProposing)
{
    press({100, 100});
    press({110, 120});
    for (const char* item : {"mnuProposeAtClick", "mnuProposeAll"}) {
        SCOPED_TRACE(item);
        dialogs.clearPrompts();
        dialogs.answerMessage();
        run(item);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, " You must finish measuring the current\n"
                                              "chromosome before chromosomes can be proposed.");
        EXPECT_FALSE(proposing(doc));
        EXPECT_TRUE(doc.proposals.shown.empty());
    }
    EXPECT_TRUE(window.backgroundWork.empty());
}

TEST_F(ProposalCommands, ProposeAllThenAcceptAllTracesEveryUntracedChromosomeOnce)
{
    run("mnuProposeAll");
    const std::size_t proposed = doc.proposals.shown.size();
    ASSERT_GE(proposed, 20u); // the spread has 46, a dozen traced
    EXPECT_TRUE(menus.item("mnuAcceptAllProposals").enabled);
    run("mnuAcceptAllProposals");
    EXPECT_FALSE(proposing(doc));
    EXPECT_EQ(finished(), 12 + static_cast<int>(proposed));
    EXPECT_TRUE(set.ChromosomeDone);

    // What is traced now is not proposed again.
    run("mnuProposeAll");
    EXPECT_TRUE(doc.proposals.shown.empty());
    EXPECT_EQ(window.notes.back(), "Propose All found no untraced chromosome.");
}

TEST_F(ProposalCommands, CancellingTheWaitProposesNothing)
{
    window.cancelBackground = true;
    run("mnuProposeAll");
    EXPECT_FALSE(proposing(doc));
    EXPECT_TRUE(doc.proposals.shown.empty());
    EXPECT_EQ(window.notes.back(), "Propose All was cancelled.");

    doc.proposals.finder.reset();
    run("mnuProposeAtClick");
    EXPECT_FALSE(proposing(doc));
    EXPECT_FALSE(menus.item("mnuProposeAtClick").checked);
    EXPECT_EQ(window.backgroundWork.back(), "Looking at the image...");
}

TEST_F(ProposalCommands, ClosingTheProjectEndsProposing)
{
    run("mnuProposeAtClick");
    ASSERT_TRUE(proposing(doc));
    clearProject(doc, services);
    EXPECT_FALSE(proposing(doc));
    EXPECT_EQ(doc.proposals.finder, nullptr);
}

} // namespace
} // namespace kg
