#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace kg::scoring {

struct Point {
    double x = 0;
    double y = 0;
};

struct TrueChromosome {
    std::vector<Point> axis; // tip to tip
    double length = 0;
    double centromereAt = 0; // arc from axis.front()
    double width = 0;
    bool touching = false;
    bool crossing = false;
    int partner = -1; // the chromosome it touches or crosses
};

struct TruthSpread {
    std::string condition;
    std::vector<TrueChromosome> chromosomes;
};

// One chromosome as the proposer gives it.
struct Proposal {
    std::vector<Point> axis;
    double length = 0;
    std::optional<Point> centromere;
    double width = 0;
};

// Both throw std::runtime_error naming what is wrong with the text.
TruthSpread readTruth(const QByteArray& json);
std::vector<Proposal> readProposals(const QByteArray& json);

// What a proposer that knows the truth would propose, with every axis cut short by `trim`
// times the chromosome's width at each end (0 for the truth itself).
std::vector<Proposal> baselineProposals(const TruthSpread& truth, double trim);
QByteArray proposalsJson(const std::vector<Proposal>& proposals);

// How one true chromosome fared.
struct ChromosomeOutcome {
    int proposal = -1; // the matched proposal, -1 when none matched
    double lengthError = 0;
    std::optional<double> centromereError; // along the true axis
    bool lengthRight = false;              // within 2 % or 1.5 px, whichever is larger
    bool centromereRight = false;          // within 5 % or 3 px, whichever is larger
    // The drags of a tip or the centromere that make it right (0 when it is); none when it
    // was missed or must be traced anew.
    std::optional<int> dragsToMend;
};

// The mean distance between two axes, taken both ways: a proposal matches a true chromosome
// when it is below half the true width.
double axesApart(const std::vector<Point>& one, const std::vector<Point>& other);

// How a proposal measures against the true chromosome it is matched to (`proposal` and
// `dragsToMend` left unset).
ChromosomeOutcome judged(const TrueChromosome& truth, const Proposal& proposal);

struct SpreadScore {
    std::string condition;
    std::vector<TrueChromosome> truths;
    std::vector<ChromosomeOutcome> outcomes; // one per truth
    int proposals = 0;
    int falseProposals = 0; // matched to no true chromosome
    // What the user needs to mend the proposals in the window rather than trace anew: the
    // drags of dragsToMend, and a cut for two touching chromosomes proposed as one.
    double interactionsWithMending = 0;
};

// Matches each proposal to at most one true chromosome and each true chromosome to at
// most one proposal: a pair matches when the mean distance between the two axes, taken
// both ways, is below half the true width; the closest pairs are matched first.
SpreadScore scoreSpread(const TruthSpread& truth, const std::vector<Proposal>& proposals);

// The figures of a set of spreads. Shares are of the true chromosomes in question, so a
// chromosome not found counts as neither length nor centromere right; `interactionsPerCell`
// is what a user needs for a 46-chromosome cell: 2 to propose all and accept, 20 clicks to
// trace each chromosome missed or wrong, 1 to reject each wrong or false proposal.
// `interactionsWithMendingPerCell` counts instead 1 for each drag or click that mends a proposal
// in the window before it is accepted, where that costs less (see `SpreadScore::interactionsWithMending`).
struct Summary {
    std::string condition;
    int spreads = 0;
    int chromosomes = 0;
    int proposals = 0;
    double found = 0;
    std::optional<double> precision; // none without proposals
    std::optional<double> lengthErrorMedian;
    std::optional<double> lengthErrorP90;
    double lengthRight = 0;
    std::optional<double> centromereErrorMedian;
    std::optional<double> centromereErrorP90;
    double centromereRight = 0;
    int isolated = 0;
    double isolatedFound = 0;
    double isolatedLengthRight = 0;
    double isolatedCentromereRight = 0;
    int touching = 0;
    double touchingFound = 0;
    double touchingWithin5Percent = 0; // found with their length within 5 %
    int crossingPairs = 0;
    double crossingBothFound = 0;
    double interactionsPerCell = 0;
    double interactionsWithMendingPerCell = 0;
};

// One summary per condition, in the order they first appear, then one of them all.
std::vector<Summary> summarise(const std::vector<SpreadScore>& scores);

QByteArray summaryJson(const std::vector<Summary>& summaries);
std::string summaryTable(const std::vector<Summary>& summaries);

} // namespace kg::scoring
