#include "model/completion.h"
#include "model/point_marking.h"
#include "support/engine_fixture.h"

namespace kg::test {
namespace {

using Completion = EngineFixture;

// Traces a vertical chromosome at x with arms of the given lengths, the centromere between them.
void traceWithCentromere(EngineFixture& f, MeasuringContext& ctx, double x, double firstArm, double secondArm)
{
    traceClick(ctx, MouseButton::Left, {}, {}, {x, 0});
    traceClick(ctx, MouseButton::Left, {}, {}, {x, firstArm});
    markCentromere(ctx);
    traceClick(ctx, MouseButton::Left, {}, {}, {x, firstArm + secondArm});
    (void)f;
}

void traceStraight(MeasuringContext& ctx, double x, double length)
{
    traceClick(ctx, MouseButton::Left, {}, {}, {x, 0});
    traceClick(ctx, MouseButton::Left, {}, {}, {x, length});
    finishCommand(ctx);
}

TEST_F(Completion, ShortArmTracedFirstIsSwappedIntoTheShortFields)
{
    click(0, 0);
    click(0, 4);
    heterochromatinSwitch(ctx);
    click(0, 10);
    markCentromere(ctx);
    euchromatinSwitch(ctx);
    click(0, 40);
    finishCommand(ctx);

    const ChromosomeRecord& c = set.Chromosomes[1];
    EXPECT_TRUE(c.ShortArmFirst);
    EXPECT_FLOAT_EQ(c.ShortEu, 4);
    EXPECT_FLOAT_EQ(c.ShortHet, 6);
    EXPECT_FLOAT_EQ(c.LongEu, 30);
    EXPECT_FLOAT_EQ(c.LongHet, 0);
    EXPECT_FLOAT_EQ(c.TotalLength, 40);
    EXPECT_FLOAT_EQ(c.CentromerePos, 10);
    EXPECT_EQ(c.FirstEvent, 1);
    EXPECT_EQ(c.LastEvent, 3);
    // Seen from the long-arm end the boundaries reverse.
    EXPECT_EQ(set.event(1).Type, codes::euchromatinBegins);
    EXPECT_EQ(set.event(2).Type, codes::centromere);
    EXPECT_EQ(set.event(3).Type, codes::heterochromatinBegins);
    EXPECT_EQ(status.text(4), "Chromosome #1 finished.");
}

TEST_F(Completion, EqualArmsKeepTheFirstArmAsLong)
{
    traceWithCentromere(*this, ctx, 0, 20, 20);
    finishCommand(ctx);
    const ChromosomeRecord& c = set.Chromosomes[1];
    EXPECT_FALSE(c.ShortArmFirst);
    EXPECT_FLOAT_EQ(c.LongEu, 20);
    EXPECT_FLOAT_EQ(c.ShortEu, 20);
    EXPECT_FLOAT_EQ(c.TotalLength, 40);
}

TEST_F(Completion, WithoutCentromereEverythingIsLongArm)
{
    click(0, 0);
    click(0, 10);
    heterochromatinSwitch(ctx);
    click(0, 15);
    finishCommand(ctx);
    const ChromosomeRecord& c = set.Chromosomes[1];
    EXPECT_EQ(c.CentromereMarked, 0);
    EXPECT_FLOAT_EQ(c.LongEu, 10);
    EXPECT_FLOAT_EQ(c.LongHet, 5);
    EXPECT_FLOAT_EQ(c.TotalLength, 15);
    // Finishing in heterochromatin closes it with a boundary at the end, without a mark.
    ASSERT_EQ(set.TraceEventCount, 2);
    EXPECT_EQ(set.event(2).Type, codes::euchromatinBegins);
    EXPECT_FLOAT_EQ(set.event(2).Position, 15);
    EXPECT_EQ(set.Marks.back().Code, codes::tracedClick);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_FALSE(set.Ranked);
}

TEST_F(Completion, OpenStretchIsClosedAtTheLastClick)
{
    defineSegment("band");
    click(0, 0);
    placePoint(ctx, 1);
    click(0, 25);
    finishCommand(ctx);
    ASSERT_EQ(set.TraceEventCount, 2);
    EXPECT_EQ(set.event(2).Kind, ClosesStretch);
    EXPECT_FLOAT_EQ(set.event(2).Position, 25);
    EXPECT_EQ(set.CurrentSegmentType, 0);
    EXPECT_EQ(menus.item("mnuP(1)").caption, "Begin band");
}

TEST_F(Completion, PrepareStartsTheNextChromosome)
{
    click(0, 0);
    click(0, 10);
    heterochromatinSwitch(ctx);
    finishCommand(ctx);
    EXPECT_EQ(set.ChromosomeNumber, 2);
    EXPECT_EQ(set.ChromosomeCount, 2);
    EXPECT_TRUE(set.ChromosomeDone);
    EXPECT_EQ(set.ChromatinState, 0);
    EXPECT_EQ(set.UndoTop, 1);
    EXPECT_EQ(set.UndoBottom, 1);
    EXPECT_TRUE(menus.item("mnuEuchromatin").checked);
    EXPECT_FALSE(menus.item("mnuHeterochromatin").checked);
    EXPECT_EQ(set.Chromosomes[2].FirstEvent, 3);
    EXPECT_EQ(set.Chromosomes[2].LastEvent, 3);
}

TEST_F(Completion, FinishWithoutClicksRecordsAnEmptyChromosome)
{
    finishCommand(ctx);
    EXPECT_FLOAT_EQ(set.Chromosomes[1].TotalLength, 0);
    EXPECT_EQ(set.Chromosomes[1].LastEvent, set.Chromosomes[1].FirstEvent - 1);
}

TEST_F(Completion, HideOldTracingRepaintsAfterFinish)
{
    finishCommand(ctx);
    EXPECT_EQ(view.repaints, 0);
    menus.setChecked("mnuImageHideTracing", true);
    finishCommand(ctx);
    EXPECT_EQ(view.repaints, 1);
}

TEST_F(Completion, TheHundredAndSecondChromosomeOverwritesTheLast)
{
    for (int i = 1; i <= 100; ++i)
        finishCommand(ctx);
    EXPECT_EQ(set.ChromosomeNumber, 101);
    dialogs.answerMessage();
    traceStraight(ctx, 0, 33);
    EXPECT_EQ(set.ChromosomeNumber, 101);
    EXPECT_EQ(set.ChromosomeCount, 102);
    const Message message = dialogs.messages().at(0);
    EXPECT_EQ(message.title, "Too many chromosomes");
    EXPECT_EQ(message.text,
              "You have exceeded maximum chromosome number ( 101).\nIf you enter more chromosome "
              "data, the last chromosome will be overwritten.\nYou may proceed with other analyses.");
    // The full set keeps its 101st chromosome until a new trace starts over it.
    EXPECT_TRUE(set.SetFull);
    EXPECT_EQ(set.finishedChromosomes(), 101);
    EXPECT_FLOAT_EQ(set.Chromosomes[101].TotalLength, 33);
    click(0, 0);
    EXPECT_FLOAT_EQ(set.Chromosomes[101].TotalLength, 0);
    EXPECT_EQ(set.finishedChromosomes(), 100);
}

struct KeptCase {
    const char* name;
    void (*command)(MeasuringContext&);
    friend void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }
};

class FullSet : public EngineFixture, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(FullSet, CommandsBeforeTheNextClickLeaveTheKeptChromosomeAsMeasured)
{
    definePoint("band");
    for (int i = 1; i <= 100; ++i)
        finishCommand(ctx);
    traceWithCentromere(*this, ctx, 0, 10, 30);
    dialogs.answerMessage();
    finishCommand(ctx);
    ASSERT_TRUE(set.SetFull);
    const ChromosomeRecord kept = set.Chromosomes[101];
    const int marks = set.markCount();
    const int events = set.TraceEventCount;
    const std::size_t prompts = dialogs.prompts().size();

    GetParam().command(ctx);
    const ChromosomeRecord& now = set.Chromosomes[101];
    EXPECT_FLOAT_EQ(now.TotalLength, 40);
    EXPECT_FLOAT_EQ(now.ShortEu, 10);
    EXPECT_FLOAT_EQ(now.LongEu, 30);
    EXPECT_EQ(now.CentromereMarked, 1);
    EXPECT_FLOAT_EQ(now.CentromerePos, kept.CentromerePos);
    EXPECT_EQ(set.markCount(), marks);
    EXPECT_EQ(set.TraceEventCount, events);
    EXPECT_EQ(dialogs.prompts().size(), prompts) << "nothing to ask about before tracing";
    EXPECT_EQ(set.finishedChromosomes(), 101);
}

INSTANTIATE_TEST_SUITE_P(WritingCommands, FullSet,
                         ::testing::Values(KeptCase{"Finish", finishCommand},
                                           KeptCase{"Centromere", markCentromere},
                                           KeptCase{"Point", [](MeasuringContext& c) { placePoint(c, 1); }},
                                           KeptCase{"Heterochromatin", heterochromatinSwitch}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Completion, DuringARemeasureEveryMeasuredChromosomeCountsAsFinished)
{
    for (int i = 1; i <= 4; ++i)
        traceStraight(ctx, i * 10, i);
    dialogs.answerInput(std::string("2"));
    restartChromosome(ctx);
    EXPECT_TRUE(set.ChromosomeDone); // saving is allowed before the first click
    EXPECT_EQ(set.finishedChromosomes(), 4);
    traceStraight(ctx, 20, 9);
    EXPECT_EQ(set.finishedChromosomes(), 4);
    EXPECT_EQ(set.ChromosomeNumber, 5);
}

TEST_F(Completion, RemeasureAChosenChromosome)
{
    for (int i = 1; i <= 5; ++i)
        traceStraight(ctx, i * 10, i);
    dialogs.answerInput(std::string("7")).answerInput(std::string("-1")).answerInput(std::string(" 2 "));
    restartChromosome(ctx);
    EXPECT_EQ(dialogs.prompts().at(0).prompt, "Which chromosome do you want to remeasure? (1 to 5)");
    EXPECT_EQ(dialogs.prompts().at(0).title, "Karyographer");
    EXPECT_EQ(dialogs.prompts().size(), 3u);
    EXPECT_TRUE(set.Remeasuring);
    EXPECT_EQ(set.ChromosomeNumber, 2);
    EXPECT_EQ(status.text(4), "Current chromosome:  2 of  5   ");
    EXPECT_EQ(view.repaints, 1);
    for (int i = 1; i <= set.markCount(); ++i)
        EXPECT_NE(set.Marks[static_cast<std::size_t>(i)].Chromosome, 2);

    dialogs.answerMessage();
    restartChromosome(ctx);
    EXPECT_EQ(dialogs.messages().back().title, "Remeasure one at a time");
    EXPECT_EQ(dialogs.messages().back().text, "Please finish remeasuring the previous chromosome");

    traceStraight(ctx, 20, 50);
    EXPECT_FLOAT_EQ(set.Chromosomes[2].TotalLength, 50);
    EXPECT_FLOAT_EQ(set.Chromosomes[5].TotalLength, 5);
    EXPECT_FALSE(set.Remeasuring);
    EXPECT_EQ(set.ChromosomeNumber, 6);
    EXPECT_EQ(set.ChromosomeCount, 6);
}

TEST_F(Completion, RemeasureQuestionStops)
{
    traceStraight(ctx, 0, 10);
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"0"},
          std::optional<std::string>{"two"}, std::optional<std::string>{"0.4"},
          std::optional<std::string>{"1x"}}) {
        dialogs.answerInput(answer);
        restartChromosome(ctx);
        EXPECT_FALSE(set.Remeasuring);
        EXPECT_EQ(set.ChromosomeNumber, 2);
    }
}

TEST_F(Completion, RemeasureTheCurrentChromosome)
{
    traceStraight(ctx, 0, 10);
    traceStraight(ctx, 10, 10);
    defineSegment("band");
    click(30, 0);
    placePoint(ctx, 1);
    click(30, 30);
    dialogs.answerMessage();
    restartChromosome(ctx);
    const Message message = dialogs.messages().at(0);
    EXPECT_EQ(message.text, "Remeasure chromosome 3");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(status.text(4), "Current chromosome:  2 of  2   ");
    EXPECT_FALSE(set.Remeasuring);
    EXPECT_TRUE(set.ChromosomeDone);
    EXPECT_EQ(set.ChromosomeNumber, 3);
    EXPECT_EQ(set.CurrentSegmentType, 0);
    EXPECT_EQ(menus.item("mnuP(1)").caption, "Begin band");
    EXPECT_EQ(set.Chromosomes[3].FirstEvent, set.TraceEventCount + 1);

    click(40, 0);
    click(40, 7);
    finishCommand(ctx);
    EXPECT_FLOAT_EQ(set.Chromosomes[3].TotalLength, 7);
    EXPECT_EQ(set.ChromosomeNumber, 4);
}

TEST_F(Completion, NothingToRemeasureBeforeTheFirstChromosomeIsFinished)
{
    click(0, 0);
    dialogs.answerMessage().answerMessage();
    restartChromosome(ctx); // restarts chromosome 1, which is in progress
    restartChromosome(ctx);
    const Message message = dialogs.messages().at(1);
    EXPECT_EQ(message.text, "There are no chromosomes to remeasure");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
}

TEST_F(Completion, RestartSet)
{
    traceStraight(ctx, 0, 10);
    set.TextNotes.push_back(TextNote{});
    dialogs.answerMessage(MessageAnswer::No);
    restartSet(ctx);
    EXPECT_EQ(set.ChromosomeNumber, 2);
    const Message question = dialogs.messages().at(0);
    EXPECT_EQ(question.title, "Restart Set");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);

    dialogs.answerMessage(MessageAnswer::Yes);
    restartSet(ctx);
    EXPECT_EQ(set.ChromosomeNumber, 1);
    EXPECT_EQ(set.ChromosomeCount, 1);
    EXPECT_EQ(set.markCount(), 0);
    EXPECT_EQ(set.TraceEventCount, 0);
    EXPECT_TRUE(set.TextNotes.empty());
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_EQ(status.text(4), "Current chromosome: 0 of 0   ");
}

TEST_F(Completion, ARestartedSetHasNoChromosomeInProgress)
{
    traceStraight(ctx, 0, 10);
    click(20, 0); // a chromosome in progress when the set is restarted
    dialogs.answerMessage(MessageAnswer::Yes);
    restartSet(ctx);
    EXPECT_TRUE(set.ChromosomeDone);

    dialogs.answerMessage();
    restartChromosome(ctx);
    EXPECT_EQ(dialogs.messages().back().text, "There are no chromosomes to remeasure");
    EXPECT_FALSE(set.Remeasuring);
}

TEST_F(Completion, RestartSetDuringARemeasureStartsAgainAtOne)
{
    traceStraight(ctx, 0, 10);
    traceStraight(ctx, 10, 10);
    dialogs.answerInput(std::string("1")).answerMessage(MessageAnswer::Yes);
    restartChromosome(ctx);
    restartSet(ctx);
    EXPECT_FALSE(set.Remeasuring);
    EXPECT_EQ(set.ChromosomeNumber, 1);
    click(0, 0);
    EXPECT_EQ(set.Marks.back().Chromosome, 1);
}

} // namespace
} // namespace kg::test
