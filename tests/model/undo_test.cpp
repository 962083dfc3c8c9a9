#include "model/point_marking.h"
#include "model/undo.h"
#include "support/engine_fixture.h"

namespace kg::test {
namespace {

using Undo = EngineFixture;

const char* const cantUndoText =
    "No more to undo or\nundo limit (130) has been exceeded.\nPlease restart the chromosome.";

TEST_F(Undo, SegmentReturnsThePenAndTheLengths)
{
    view.zoom = 2;
    click(10, 10);
    click(70, 10);
    undoStep(ctx);
    EXPECT_FLOAT_EQ(set.TraceLength, 0);
    EXPECT_FLOAT_EQ(set.EuLength, 0);
    EXPECT_FLOAT_EQ(set.LastX, 10);
    EXPECT_FLOAT_EQ(set.LastY, 10);
    EXPECT_EQ(set.markCount(), 1);
    EXPECT_EQ(view.repaints, 1);
}

TEST_F(Undo, ChromatinSwitchIsUndoneStepByStep)
{
    click(0, 0);
    click(0, 10);
    heterochromatinSwitch(ctx);
    click(0, 30);

    undoStep(ctx); // the heterochromatin segment
    EXPECT_FLOAT_EQ(set.HetLength, 0);
    EXPECT_EQ(set.ChromatinState, 2);

    undoStep(ctx); // the boundary point
    EXPECT_EQ(set.ChromatinState, 1);
    EXPECT_EQ(set.TraceEventCount, 0);
    EXPECT_TRUE(menus.item("mnuEuchromatin").checked);
    EXPECT_FALSE(menus.item("mnuHeterochromatin").checked);
    EXPECT_EQ(menus.item("mnuHetEu").caption, "Begin Heterochromatin");

    undoStep(ctx); // the euchromatin segment
    EXPECT_EQ(set.ChromatinState, 1);
    EXPECT_FLOAT_EQ(set.TraceLength, 0);
    EXPECT_EQ(set.markCount(), 1);
}

TEST_F(Undo, UndoingAnEuchromatinBoundaryReturnsToHeterochromatin)
{
    click(0, 0, MouseButton::Right); // starts in heterochromatin
    click(0, 10);
    euchromatinSwitch(ctx);
    undoStep(ctx);
    EXPECT_EQ(set.ChromatinState, 2);
    EXPECT_TRUE(menus.item("mnuHeterochromatin").checked);
    undoStep(ctx); // the segment, whose restore state the switch set
    EXPECT_EQ(set.ChromatinState, 2);
    EXPECT_FLOAT_EQ(set.HetLength, 0);
}

TEST_F(Undo, CentromereUndoRejoinsTheArms)
{
    click(0, 0);
    click(0, 10);
    heterochromatinSwitch(ctx);
    click(0, 14);
    markCentromere(ctx);
    click(0, 30);
    undoStep(ctx);
    undoStep(ctx);
    EXPECT_EQ(set.current().CentromereMarked, 0);
    EXPECT_FLOAT_EQ(set.EuLength, 10);
    EXPECT_FLOAT_EQ(set.HetLength, 4);
    EXPECT_FLOAT_EQ(set.current().LongEu, 0);
    EXPECT_FLOAT_EQ(set.current().LongHet, 0);
    EXPECT_EQ(set.TraceEventCount, 1);
    EXPECT_NE(set.Marks.back().Code, codes::centromere);
}

TEST_F(Undo, SegmentStretchOpeningAndClosing)
{
    defineSegment("band");
    click(0, 0);
    placePoint(ctx, 1);
    EXPECT_EQ(menus.item("mnuP(1)").caption, "End band");
    undoStep(ctx);
    EXPECT_EQ(set.CurrentSegmentType, 0);
    EXPECT_EQ(menus.item("mnuP(1)").caption, "Begin band");
    EXPECT_EQ(menus.item("mnuPoints(1)").caption, "Begin band");

    placePoint(ctx, 1);
    click(0, 5);
    placePoint(ctx, 1);
    EXPECT_EQ(set.CurrentSegmentType, 0);
    undoStep(ctx);
    EXPECT_EQ(set.CurrentSegmentType, 1);
    EXPECT_EQ(menus.item("mnuP(1)").caption, "End band");
    EXPECT_EQ(menus.item("mnuPoints(1)").caption, "End band");
}

TEST_F(Undo, RingHoldsOneHundredThirtySteps)
{
    click(0, 0);
    for (int i = 1; i <= 131; ++i)
        click(0, i);
    for (int i = 0; i < 130; ++i)
        undoStep(ctx);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_FLOAT_EQ(set.TraceLength, 1); // the oldest segment was dropped from the ring

    dialogs.answerMessage();
    undoStep(ctx);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const Message message = dialogs.messages()[0];
    EXPECT_EQ(message.title, "Can't undo");
    EXPECT_EQ(message.text, cantUndoText);
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_FLOAT_EQ(set.TraceLength, 1);
}

TEST_F(Undo, NothingToUndoAfterOnlyTheFirstClick)
{
    click(3, 3);
    dialogs.answerMessage();
    undoStep(ctx);
    EXPECT_EQ(dialogs.messages().at(0).text, cantUndoText);
    EXPECT_EQ(set.markCount(), 1);
}

TEST_F(Undo, SkipReturnsThePenToWhereItStarted)
{
    click(0, 0);
    click(10, 0);
    skipTo(80, 80);
    undoStep(ctx);
    EXPECT_FLOAT_EQ(set.LastX, 10);
    EXPECT_FLOAT_EQ(set.LastY, 0);
    EXPECT_FLOAT_EQ(set.TraceLength, 10);
    EXPECT_FLOAT_EQ(set.EuLength, 10);
}

TEST_F(Undo, UnexpectedOperationIsReportedAndPopped)
{
    click(0, 0);
    click(0, 10);
    set.Undo[static_cast<std::size_t>(set.UndoTop)].Operation = 7;
    dialogs.answerMessage();
    undoStep(ctx);
    const Message message = dialogs.messages().at(0);
    EXPECT_EQ(message.title, "Karyographer");
    EXPECT_EQ(message.text, "Unexpected value for Undo(UndoTop).Operation: \n 7");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_FLOAT_EQ(set.TraceLength, 10);
    EXPECT_EQ(set.markCount(), 1);
}

} // namespace
} // namespace kg::test
