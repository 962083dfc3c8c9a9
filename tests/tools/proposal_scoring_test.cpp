#include "proposal_scoring.h"
#include "spread_generation.h"
#include "spread_truth.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace kg::scoring {
namespace {

// The scorer's own baselines on generated spreads of every kind of crowding: the truth
// itself is all found and right, while axes half a width short at each end, as a raw
// skeleton's, fail the length rule on every chromosome that is not fifty widths long.
TEST(ProposalScoring, CalibratedOnTheTruthAndOnShortenedAxes)
{
    for (const char* condition : {"isolated", "touching", "crossing", "mixed"}) {
        SCOPED_TRACE(condition);
        const spread::GeneratedSpread spread = spread::generateSpread(11, condition);
        const TruthSpread truth = readTruth(spread::truthJson(spread, "spread.png"));
        ASSERT_EQ(truth.chromosomes.size(), spread.chromosomes.size());

        const Summary perfect =
            summarise({scoreSpread(truth, readProposals(proposalsJson(baselineProposals(truth, 0))))}).back();
        EXPECT_EQ(perfect.found, 1);
        EXPECT_EQ(perfect.precision, 1);
        EXPECT_EQ(perfect.lengthRight, 1);
        EXPECT_EQ(perfect.centromereRight, 1);
        EXPECT_LT(*perfect.lengthErrorP90, 0.01);
        EXPECT_LT(*perfect.centromereErrorP90, 0.01);
        EXPECT_EQ(perfect.crossingBothFound, perfect.crossingPairs > 0 ? 1 : 0);
        EXPECT_EQ(perfect.touchingWithin5Percent, perfect.touching > 0 ? 1 : 0);
        EXPECT_EQ(perfect.interactionsPerCell, 2);

        const SpreadScore shortened = scoreSpread(truth, baselineProposals(truth, 0.5));
        for (std::size_t i = 0; i < truth.chromosomes.size(); ++i) {
            const TrueChromosome& c = truth.chromosomes[i];
            ASSERT_EQ(shortened.outcomes[i].proposal, static_cast<int>(i))
                << "a shortened axis is still found";
            EXPECT_NEAR(shortened.outcomes[i].lengthError, c.width, 0.01);
            if (c.length < 50 * c.width) {
                EXPECT_FALSE(shortened.outcomes[i].lengthRight)
                    << "length " << c.length << " width " << c.width;
            }
        }
        EXPECT_GT(summarise({shortened}).back().interactionsPerCell, 900);
    }
}

// Two straight chromosomes, 40 px long and 8 px wide and 200 px long and 10 px wide, their
// centromeres at 10 px and 80 px from their first points.
TruthSpread twoChromosomes()
{
    TruthSpread truth;
    truth.condition = "sample";
    truth.chromosomes.push_back({{{100, 100}, {140, 100}}, 40, 10, 8});
    truth.chromosomes.push_back({{{100, 300}, {200, 300}, {300, 300}}, 200, 80, 10});
    return truth;
}

struct MatchingCase {
    const char* name;
    std::function<void(std::vector<Proposal>&)> change;
    double found;
    double precision;
    double lengthRight;
    double centromereRight;
};

TEST(ProposalScoring, MatchesAndJudgesByTheRules)
{
    auto shift = [](Proposal& p, double dx, double dy) {
        for (Point& q : p.axis)
            q = {q.x + dx, q.y + dy};
        if (p.centromere)
            *p.centromere = {p.centromere->x + dx, p.centromere->y + dy};
    };
    const MatchingCase cases[] = {
        {"as true", [](auto&) {}, 1, 1, 1, 1},
        {"drawn from the other tip", [](auto& p) { std::ranges::reverse(p[0].axis); }, 1, 1, 1, 1},
        {"beside by a third of a width", [&](auto& p) { shift(p[0], 0, 8.0 / 3); }, 1, 1, 1, 1},
        {"beside by more than half a width", [&](auto& p) { shift(p[0], 0, 4.5); }, 0.5, 0.5, 0.5, 0.5},
        {"proposed twice", [](auto& p) { p.push_back(p[1]); }, 1, 2.0 / 3, 1, 1},
        {"no centromere", [](auto& p) { p[1].centromere.reset(); }, 1, 1, 1, 0.5},
        {"centromere 3 px off on the short one", [&](auto& p) { p[0].centromere->x += 3; }, 1, 1, 1, 1},
        {"centromere 3.5 px off on the short one", [&](auto& p) { p[0].centromere->x += 3.5; }, 1, 1, 1, 0.5},
        {"centromere 10 px off on the long one", [&](auto& p) { p[1].centromere->x -= 10; }, 1, 1, 1, 1},
        {"centromere 11 px off on the long one", [&](auto& p) { p[1].centromere->x -= 11; }, 1, 1, 1, 0.5},
        {"1.5 px too long on the short one", [](auto& p) { p[0].length += 1.5; }, 1, 1, 1, 1},
        {"1.6 px too long on the short one", [](auto& p) { p[0].length += 1.6; }, 1, 1, 0.5, 1},
        {"2 % short on the long one", [](auto& p) { p[1].length -= 4; }, 1, 1, 1, 1},
        {"2.5 % short on the long one", [](auto& p) { p[1].length -= 5; }, 1, 1, 0.5, 1},
        {"only one proposed", [](auto& p) { p.pop_back(); }, 0.5, 1, 0.5, 0.5},
        {"nothing proposed", [](auto& p) { p.clear(); }, 0, -1, 0, 0},
    };
    const TruthSpread truth = twoChromosomes();
    for (const MatchingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Proposal> proposals = baselineProposals(truth, 0);
        c.change(proposals);
        const Summary s = summarise({scoreSpread(truth, proposals)}).back();
        EXPECT_DOUBLE_EQ(s.found, c.found);
        EXPECT_DOUBLE_EQ(s.precision.value_or(-1), c.precision);
        EXPECT_DOUBLE_EQ(s.lengthRight, c.lengthRight);
        EXPECT_DOUBLE_EQ(s.centromereRight, c.centromereRight);
    }
}

// 2 to propose and accept, 20 to trace the missed one and 1 to reject the false one, for
// two chromosomes: scaled to 46, that is 2 + 23 * 21.
TEST(ProposalScoring, CountsTheUsersInteractionsPerCell)
{
    const TruthSpread truth = twoChromosomes();
    std::vector<Proposal> proposals = baselineProposals(truth, 0);
    for (Point& q : proposals[0].axis)
        q.y += 50;
    EXPECT_DOUBLE_EQ(summarise({scoreSpread(truth, proposals)}).back().interactionsPerCell, 2 + 23 * 21);
    proposals[1].length += 10; // wrong: rejected and traced again
    EXPECT_DOUBLE_EQ(summarise({scoreSpread(truth, proposals)}).back().interactionsPerCell, 2 + 23 * 42);
}

struct MendingCase {
    const char* name;
    std::function<void(Proposal&)> change; // of the long chromosome's proposal
    std::optional<int> drags;
};

// A proposal a little off is mended in the window before it is accepted, one drag or click
// for each tip or centromere that is off; one whose axis takes another way is traced anew.
TEST(ProposalScoring, CountsTheDragsThatMendAProposal)
{
    const auto setLength = [](Proposal& p) {
        p.length = 0;
        for (std::size_t i = 1; i < p.axis.size(); ++i)
            p.length += std::hypot(p.axis[i].x - p.axis[i - 1].x, p.axis[i].y - p.axis[i - 1].y);
    };
    const MendingCase cases[] = {
        {"right", [](Proposal&) {}, 0},
        {"its last tip 8 px short",
         [&](Proposal& p) {
             p.axis.back().x -= 8;
             setLength(p);
         },
         1},
        {"drawn from the other tip, 8 px short there",
         [&](Proposal& p) {
             std::ranges::reverse(p.axis);
             p.axis.front().x -= 8;
             setLength(p);
         },
         1},
        {"both tips 6 px long",
         [&](Proposal& p) {
             p.axis.front().x -= 6;
             p.axis.back().x += 6;
             setLength(p);
         },
         2},
        {"the centromere 30 px off", [](Proposal& p) { p.centromere->x += 30; }, 1},
        {"a tip short and the centromere off",
         [&](Proposal& p) {
             p.axis.back().x -= 8;
             setLength(p);
             p.centromere->x += 30;
         },
         2},
        {"no centromere, put by a Shift+click", [](Proposal& p) { p.centromere.reset(); }, 1},
        {"a zigzag in the middle",
         [&](Proposal& p) {
             p.axis.insert(p.axis.begin() + 1, {{105, 304}, {110, 300}, {115, 304}, {120, 300}, {125, 304}});
             setLength(p);
         },
         std::nullopt},
    };
    const TruthSpread truth = twoChromosomes();
    for (const MendingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Proposal> proposals = baselineProposals(truth, 0);
        c.change(proposals[1]);
        const SpreadScore score = scoreSpread(truth, proposals);
        ASSERT_EQ(score.outcomes[1].proposal, 1);
        EXPECT_EQ(score.outcomes[1].dragsToMend, c.drags);
        const Summary s = summarise({score}).back();
        EXPECT_DOUBLE_EQ(s.interactionsWithMendingPerCell, 2 + 23 * c.drags.value_or(21));
    }
}

// Two chromosomes touching tip to tip proposed as one: both missed and the proposal false
// (41), or cut apart with a Ctrl+click and the centromere-less part given one (2).
TEST(ProposalScoring, CountsTheCutThatSplitsTwoTouchingChromosomesProposedAsOne)
{
    TruthSpread truth;
    truth.condition = "pair";
    truth.chromosomes.push_back({{{100, 100}, {160, 100}}, 60, 20, 10, true, false, 1});
    truth.chromosomes.push_back({{{160, 100}, {240, 100}}, 80, 30, 10, true, false, 0});
    Proposal merged;
    merged.axis = {{100, 100}, {200, 100}, {240, 100}};
    merged.length = 140;
    merged.centromere = Point{120, 100};
    merged.width = 10;

    const SpreadScore score = scoreSpread(truth, {merged});
    EXPECT_EQ(score.falseProposals, 1);
    const Summary s = summarise({score}).back();
    EXPECT_DOUBLE_EQ(s.interactionsPerCell, 2 + 23 * 41);
    EXPECT_DOUBLE_EQ(s.interactionsWithMendingPerCell, 2 + 23 * 2);

    truth.chromosomes[1].touching = false; // not known to touch: nothing to cut
    truth.chromosomes[0].touching = false;
    EXPECT_DOUBLE_EQ(summarise({scoreSpread(truth, {merged})}).back().interactionsWithMendingPerCell,
                     2 + 23 * 41);
}

TEST(ProposalScoring, SummarisesEachConditionAndAll)
{
    TruthSpread other = twoChromosomes();
    other.condition = "other";
    const std::vector<Summary> summaries =
        summarise({scoreSpread(twoChromosomes(), {}), scoreSpread(other, baselineProposals(other, 0)),
                   scoreSpread(twoChromosomes(), baselineProposals(other, 0))});
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_EQ(summaries[0].condition, "sample");
    EXPECT_EQ(summaries[0].spreads, 2);
    EXPECT_DOUBLE_EQ(summaries[0].found, 0.5);
    EXPECT_EQ(summaries[1].condition, "other");
    EXPECT_DOUBLE_EQ(summaries[1].found, 1);
    EXPECT_EQ(summaries[2].condition, "all");
    EXPECT_EQ(summaries[2].chromosomes, 6);
    EXPECT_DOUBLE_EQ(summaries[2].found, 4.0 / 6);
    EXPECT_NE(summaryTable(summaries).find("| all | 3 | 6 | 66.7 % | 100.0 % |"), std::string::npos)
        << summaryTable(summaries);
}

TEST(ProposalScoring, RefusesMalformedFiles)
{
    const char* const truths[] = {
        "",
        "[]",
        R"({"chromosomes": 3})",
        R"({"chromosomes": [{"axis": [[0, 0]], "length": 1, "centromere_at": 0, "width": 2}]})",
        R"({"chromosomes": [{"axis": [[0, 0], [1, 0]], "length": 1, "centromere_at": 0, "width": 0}]})",
        R"({"chromosomes": [{"axis": [[0, 0], [1, "a"]], "length": 1, "centromere_at": 0, "width": 2}]})"};
    for (const char* text : truths)
        EXPECT_THROW(readTruth(text), std::runtime_error) << text;
    EXPECT_THROW(readProposals(R"({"chromosomes": [{"axis": [[0, 0], [1, 0]], "centromere": [1]}]})"),
                 std::runtime_error);
    const std::vector<Proposal> read =
        readProposals(R"({"chromosomes": [{"axis": [[0, 0], [3, 4]], "centromere": null}]})");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_DOUBLE_EQ(read[0].length, 5); // the axis's own when none is given
    EXPECT_FALSE(read[0].centromere);
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The program as the accuracy script runs it: pairs of files in, the table out; a file it
// cannot read is named with what is wrong with it, and nothing is printed as figures.
TEST(ProposalScoring, ProgramScoresPairsOfFiles)
{
    QTemporaryDir folder;
    const spread::GeneratedSpread spread = spread::generateSpread(2, "crossing");
    const QByteArray truth = spread::truthJson(spread, "spread_2.png");
    write(folder.filePath("truth.json"), truth);
    write(folder.filePath("perfect.json"), proposalsJson(baselineProposals(readTruth(truth), 0)));
    write(folder.filePath("broken.json"), R"({"chromosomes": [{"axis": []}]})");

    auto run = [&](const QStringList& files) {
        QProcess program;
        program.start(KG_SCORE_PROPOSALS_PATH, files);
        EXPECT_TRUE(program.waitForFinished(60000));
        return std::tuple{program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
                          QString::fromUtf8(program.readAllStandardError())};
    };
    const auto [scored, table, none] =
        run({folder.filePath("truth.json"), folder.filePath("perfect.json"), "--table"});
    EXPECT_EQ(scored, 0) << none.toStdString();
    EXPECT_TRUE(table.contains("| crossing | 1 |")) << table.toStdString();
    EXPECT_TRUE(table.contains("| 100.0 % | 2 | 2 |"))
        << table.toStdString(); // crossing pairs found, interactions without and with mending

    const auto [refused, output, message] =
        run({folder.filePath("truth.json"), folder.filePath("broken.json")});
    EXPECT_EQ(refused, 2);
    EXPECT_TRUE(output.isEmpty());
    EXPECT_TRUE(message.contains("broken.json: proposal 0: the axis needs two points"))
        << message.toStdString();
    EXPECT_EQ(std::get<0>(run({folder.filePath("truth.json")})), 2); // a truth without its proposals
}

} // namespace
} // namespace kg::scoring
