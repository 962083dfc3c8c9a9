#include "model/chromosome_deletion.h"
#include "model/completion.h"
#include "model/point_marking.h"
#include "support/engine_fixture.h"

#include <algorithm>

namespace kg::test {
namespace {

class ChromosomeDeletionTest : public EngineFixture {
protected:
    // A vertical chromosome at x, arms `first` and `second` with the centromere between them.
    void trace(double x, double first, double second)
    {
        click(x, 0);
        click(x, first);
        markCentromere(ctx);
        click(x, first + second);
        finishCommand(ctx);
    }

    void remeasure(int number, double x, double first, double second)
    {
        dialogs.answerInput(std::to_string(number));
        restartChromosome(ctx);
        trace(x, first, second);
    }

    // Each chromosome's point range holds its own centromere, at its own position.
    void expectOwnCentromeres()
    {
        for (int n = 1; n <= set.finishedChromosomes(); ++n) {
            const ChromosomeRecord& record = set.Chromosomes[static_cast<std::size_t>(n)];
            ASSERT_EQ(record.LastEvent, record.FirstEvent) << "chromosome " << n;
            const TraceEvent& event = set.event(static_cast<int>(record.FirstEvent));
            EXPECT_EQ(event.Type, codes::centromere) << "chromosome " << n;
            EXPECT_FLOAT_EQ(event.Position, record.CentromerePos) << "chromosome " << n;
        }
    }

    // What saving does to the journal.
    void dropDeletedMarks()
    {
        std::vector<Mark> kept{set.Marks[0]};
        for (int i = 1; i <= set.markCount(); ++i)
            if (set.Marks[static_cast<std::size_t>(i)].Chromosome != 0)
                kept.push_back(set.Marks[static_cast<std::size_t>(i)]);
        set.Marks = kept;
    }

    std::vector<float> lengths() const
    {
        std::vector<float> result;
        for (int n = 1; n <= set.finishedChromosomes(); ++n)
            result.push_back(set.Chromosomes[static_cast<std::size_t>(n)].TotalLength);
        return result;
    }

    std::vector<int> markOwners() const
    {
        std::vector<int> owners;
        for (int i = 1; i <= set.markCount(); ++i)
            owners.push_back(set.Marks[static_cast<std::size_t>(i)].Chromosome);
        return owners;
    }
};

TEST_F(ChromosomeDeletionTest, LaterChromosomesMoveDownWithTheirPointsAndMarks)
{
    trace(10, 10, 30);
    trace(20, 5, 15);
    trace(30, 8, 8);
    // Remeasured, chromosome 1 holds the last point range, after the others'.
    remeasure(1, 40, 12, 24);
    const int repaints = view.repaints;

    ChromosomeDeletion deletion = deleteChromosome(ctx, 2);

    EXPECT_EQ(deletion.number(), 2);
    EXPECT_EQ(lengths(), (std::vector<float>{36, 16}));
    EXPECT_EQ(set.ChromosomeNumber, 3);
    EXPECT_EQ(set.ChromosomeCount, 3);
    EXPECT_TRUE(set.ChromosomeDone);
    EXPECT_FALSE(set.Ranked);
    EXPECT_TRUE(set.ProjectChanged);
    // The abandoned record of the first measurement of 1 stays; chromosome 2's is gone.
    EXPECT_EQ(set.TraceEventCount, 3);
    expectOwnCentromeres();
    EXPECT_EQ(set.Chromosomes[3].FirstEvent, 4); // the next chromosome's range starts after them
    // Chromosome 1's first marks were deleted by the remeasure; 2's by this deletion; 3's are 2's now.
    const std::vector<int> owners = markOwners();
    for (const int owner : owners)
        EXPECT_TRUE(owner == 0 || owner == 1 || owner == 2) << owner;
    EXPECT_EQ(std::count(owners.begin(), owners.end(), 2), 4);
    EXPECT_EQ(view.repaints, repaints + 1);
    EXPECT_EQ(status.text(4), "Chromosome #2 deleted.");

    // Tracing goes on after the last finished chromosome.
    trace(50, 3, 4);
    EXPECT_EQ(lengths(), (std::vector<float>{36, 16, 7}));
    expectOwnCentromeres();
}

TEST_F(ChromosomeDeletionTest, UndoPutsTheSetBackExactlyUntilTheNextChange)
{
    trace(10, 10, 30);
    trace(20, 5, 15);
    remeasure(1, 40, 12, 24);
    const MeasuringSet before = set;

    const ChromosomeDeletion deletion = deleteChromosome(ctx, 1);
    EXPECT_TRUE(deletion.stillApplies(set));
    set.ProjectChanged = false; // as a save leaves it: saving is no change
    dropDeletedMarks();
    EXPECT_TRUE(deletion.stillApplies(set));

    deletion.undo(ctx);
    EXPECT_EQ(set.ChromosomeNumber, before.ChromosomeNumber);
    EXPECT_EQ(set.ChromosomeCount, before.ChromosomeCount);
    EXPECT_EQ(set.TraceEventCount, before.TraceEventCount);
    EXPECT_EQ(set.Chromosomes, before.Chromosomes);
    EXPECT_TRUE(std::equal(before.TraceEvents.begin(),
                           before.TraceEvents.begin() + before.TraceEventCount + 1, set.TraceEvents.begin()));
    EXPECT_EQ(set.Marks, before.Marks);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_FALSE(set.Ranked);
    EXPECT_EQ(status.text(4), "Chromosome #1 restored.");

    const ChromosomeDeletion again = deleteChromosome(ctx, 2);
    click(5, 5);
    EXPECT_FALSE(again.stillApplies(set));
}

// A full set keeps its last chromosome until a trace starts over it; one deleted, it has room again.
TEST_F(ChromosomeDeletionTest, AFullSetHasRoomAgainAfterADeletion)
{
    for (int n = 1; n <= limits::maxChromosomes; ++n) {
        if (n == limits::maxChromosomes)
            dialogs.answerMessage(); // too many chromosomes
        trace(n, 1, n);
    }
    ASSERT_TRUE(set.SetFull);
    ASSERT_EQ(set.finishedChromosomes(), limits::maxChromosomes);
    deleteChromosome(ctx, 5);
    EXPECT_FALSE(set.SetFull);
    EXPECT_EQ(set.finishedChromosomes(), limits::maxChromosomes - 1);
    EXPECT_FLOAT_EQ(set.Chromosomes[5].TotalLength, 7);
    EXPECT_FLOAT_EQ(set.Chromosomes[100].TotalLength, 102);
    expectOwnCentromeres();
    dialogs.answerMessage(); // full again
    trace(200, 2, 3);
    EXPECT_FLOAT_EQ(set.Chromosomes[101].TotalLength, 5);
    EXPECT_FLOAT_EQ(set.Chromosomes[100].TotalLength, 102);
}

TEST_F(ChromosomeDeletionTest, RefusedWhileTracingOrWithNothingFinished)
{
    EXPECT_EQ(chromosomeDeletionRefusal(set), "There are no chromosomes to delete");
    trace(10, 10, 30);
    EXPECT_EQ(chromosomeDeletionRefusal(set), "");
    click(5, 5);
    EXPECT_EQ(chromosomeDeletionRefusal(set),
              "Please finish the chromosome you are tracing before you delete one.");
}

} // namespace
} // namespace kg::test
