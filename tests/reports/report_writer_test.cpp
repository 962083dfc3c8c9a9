#include "reports/report_writer.h"

#include "model/completion.h"
#include "model/point_marking.h"
#include "model/ranking.h"
#include "reports/memory_sink.h"
#include "reports/report_numbers.h"
#include "support/engine_fixture.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <span>

namespace kg::test {
namespace {

constexpr int signal = 1;
constexpr int neighbor = 2;
constexpr int band = 3;

// Twelve chromosomes; rank i is on row 7 + i, the totals on row 21, the lists from row 23.
constexpr int chromosomes = 12;
constexpr int totals = chromosomes + 9;
constexpr int headerWrites = 11 + 2 * chromosomes;
constexpr float lengthsByRank[chromosomes] = {160, 150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50};

// Micrometres of a pixel length at the fixture's magnification 1000 and 20000 pixels per cm.
double um(double pixels)
{
    return pixels * 10000 / (20000.0 * 1000.0);
}

double totalLength()
{
    double sum = 0;
    for (float length : lengthsByRank)
        sum += um(length);
    return sum;
}

CellWrite value(int row, int column, std::string text)
{
    return {row, column, CellProperty::Value, std::move(text), std::nullopt, std::nullopt};
}

CellWrite count(int row, int column, double number)
{
    return {row, column, CellProperty::Value, {}, number, std::nullopt};
}

CellWrite formula(int row, int column, std::string text, double number)
{
    return {row, column, CellProperty::Formula, std::move(text), number, std::nullopt};
}

CellWrite r1c1(int row, int column, std::string text, double number)
{
    return {row, column, CellProperty::FormulaR1C1, std::move(text), number, std::nullopt};
}

// A formula that shows an error in place of its value.
CellWrite r1c1(int row, int column, std::string text, FormulaError error)
{
    return {row, column, CellProperty::FormulaR1C1, std::move(text), std::nullopt, error};
}

CellWrite percent(int row, int column)
{
    return {row, column, CellProperty::NumberFormat, "0.0000%", std::nullopt, std::nullopt};
}

std::string lengthText(const std::string& pixels)
{
    return "=(" + pixels + "*10000)/(ImageRes*Mag)";
}

std::string scaledText(const std::string& pixels)
{
    return "=" + pixels + "*10000/(ImageRes*Mag)";
}

std::string relativeText(int row, int column, const std::string& length)
{
    return "=(r" + std::to_string(row) + "c" + std::to_string(column) + ")/(" + length +
           "*10000/(r5c2*r4c2))";
}

// Text and property exact, numbers to within rounding.
void expectSame(const CellWrite& actual, const CellWrite& expected)
{
    SCOPED_TRACE(::testing::PrintToString(expected));
    EXPECT_EQ(actual.row, expected.row);
    EXPECT_EQ(actual.column, expected.column);
    EXPECT_EQ(actual.property, expected.property);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.error, expected.error);
    ASSERT_EQ(actual.number.has_value(), expected.number.has_value()) << ::testing::PrintToString(actual);
    if (expected.number) {
        EXPECT_NEAR(*actual.number, *expected.number, 1e-12 * std::max(1.0, std::fabs(*expected.number)));
    }
}

void expectWrites(std::span<const CellWrite> actual, const std::vector<CellWrite>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectSame(actual[i], expected[i]);
}

class ReportWriter : public EngineFixture {
protected:
    void SetUp() override
    {
        definePoint("signal");
        definePoint("neighbor", true);
        defineSegment("band");

        // 1: short arm traced first; signals on both arms, a neighbour at the long arm's end.
        start();
        to(10);
        point(signal);
        to(30);
        markCentromere(ctx);
        to(60);
        point(signal);
        to(120);
        point(neighbor); // a neighbouring point ends the trace
        finishCommand(ctx);
        // 2: long arm traced first, with a band on it; a signal on each arm.
        start();
        to(20);
        point(signal);
        to(30);
        point(band);
        to(50);
        point(band);
        to(100);
        markCentromere(ctx);
        to(120);
        point(signal);
        to(140);
        finishCommand(ctx);
        // 3: no centromere.
        start();
        to(50);
        point(signal);
        to(80);
        finishCommand(ctx);
        // 4: the centromere at the very start, so the short arm has length 0.
        start();
        markCentromere(ctx);
        to(70);
        finishCommand(ctx);
        // 5: equal arms, a band on each and a neighbour at the end of the second.
        start();
        to(10);
        point(band);
        to(20);
        point(band);
        to(80);
        markCentromere(ctx);
        to(100);
        point(band);
        to(130);
        point(band);
        to(160);
        point(neighbor);
        finishCommand(ctx);
        // 6: heterochromatin in the first (long) arm.
        start();
        to(40);
        heterochromatinSwitch(ctx);
        to(60);
        euchromatinSwitch(ctx);
        to(100);
        markCentromere(ctx);
        to(150);
        finishCommand(ctx);
        for (const auto& [first, second] :
             {std::pair{20, 40}, {25, 25}, {50, 80}, {40, 70}, {30, 70}, {45, 45}})
            plain(first, second);

        set.SetID = "Spread 7";
        set.ProjectPath = "spreads/spread7.kgx";
        set.Magnification = 1000;
        set.ImageResolution = 20000;
        // Tracing records no distance off; the points list of a measured spread carries it.
        neighborEvent(1).DistanceOff = 2.5f;
        neighborEvent(5).DistanceOff = 25;
        rankChromosomes(set);

        ASSERT_EQ(set.ChromosomeNumber - 1, chromosomes);
        ASSERT_FLOAT_EQ(set.Chromosomes[4].ShortEu + set.Chromosomes[4].ShortHet, 0);
        ASSERT_EQ(set.Chromosomes[3].CentromereMarked, 0);
    }

    void start()
    {
        m_x += 20;
        click(m_x, 0);
    }
    void to(double y) { click(m_x, y); }
    void point(int type) { placePoint(ctx, type); }
    void plain(double first, double second)
    {
        start();
        to(first);
        markCentromere(ctx);
        to(first + second);
        finishCommand(ctx);
    }

    TraceEvent& eventOf(int chromosome, int type, PointKind kind)
    {
        const ChromosomeRecord& c = set.Chromosomes[static_cast<std::size_t>(chromosome)];
        for (int e = static_cast<int>(c.FirstEvent); e <= static_cast<int>(c.LastEvent); ++e)
            if (set.event(e).Type == type && set.event(e).Kind == kind)
                return set.event(e);
        ADD_FAILURE() << "no such event on chromosome " << chromosome;
        return set.event(0);
    }
    TraceEvent& neighborEvent(int chromosome) { return eventOf(chromosome, neighbor, SinglePoint); }

    void selectType(int type, unsigned bits)
    {
        const bool segment = set.pointType(type).IsSegment;
        selection.TypeSelection[static_cast<std::size_t>(type)] =
            static_cast<std::int16_t>(bits | (segment ? 0x8000u : 0u));
    }

    ReportOutcome write() { return writeReport(set, selection, sink); }

    void expectCells(const std::vector<CellWrite>& expected)
    {
        for (const CellWrite& cell : expected) {
            const CellWrite* actual = sink.last(cell.row, cell.column, cell.property);
            ASSERT_NE(actual, nullptr) << ::testing::PrintToString(cell);
            expectSame(*actual, cell);
        }
    }

    bool written(int row, int column) const
    {
        return std::any_of(sink.writes.begin(), sink.writes.end(),
                           [&](const CellWrite& w) { return w.row == row && w.column == column; });
    }

    std::span<const CellWrite> writesFrom(std::size_t index) const
    {
        return std::span<const CellWrite>(sink.writes).subspan(std::min(index, sink.writes.size()));
    }

    ReportSelection selection;
    test::MemorySink sink;

private:
    double m_x = 0;
};

TEST_F(ReportWriter, HeaderNamesTheSetAndListsTheChromosomesByRank)
{
    ASSERT_TRUE(write().complete);
    std::vector<CellWrite> expected{
        value(1, 1, "Set ID: Spread 7"),
        value(2, 1, "Project: spreads/spread7.kgx"),
        value(4, 1, "Mag:"),
        count(4, 2, 1000),
        {4, 2, CellProperty::Name, "Mag", std::nullopt, std::nullopt},
        value(5, 1, "Image resolution:"),
        count(5, 2, 20000),
        {5, 2, CellProperty::Name, "ImageRes", std::nullopt, std::nullopt},
        value(5, 3, "pixels per cm"),
        value(7, 1, "Marking order"),
        value(7, 2, "Rank"),
    };
    const int markingOrder[chromosomes] = {5, 6, 2, 9, 1, 10, 11, 12, 3, 4, 7, 8};
    for (int i = 1; i <= chromosomes; ++i) {
        expected.push_back(count(7 + i, 1, markingOrder[i - 1]));
        expected.push_back(count(7 + i, 2, i));
    }
    EXPECT_EQ(sink.writes, expected);
}

TEST_F(ReportWriter, LengthEachAloneWritesOneFormulaPerChromosomeAndNoTotals)
{
    selection.GeneralSelection = 0x01;
    write();
    std::vector<CellWrite> expected{value(7, 3, "Length each")};
    for (int i = 1; i <= chromosomes; ++i) {
        const float length = lengthsByRank[i - 1];
        // The blank before a non-negative number stays inside the formula.
        expected.push_back(
            formula(7 + i, 3, lengthText(" " + std::to_string(static_cast<int>(length))), um(length)));
    }
    expectWrites(writesFrom(headerWrites), expected);
    EXPECT_EQ(sink.writes[headerWrites + 1].text, "=( 160*10000)/(ImageRes*Mag)");
}

TEST_F(ReportWriter, LengthOfSetAndPercentOfSetReferToTheLengthColumn)
{
    selection.GeneralSelection = 0x01 | 0x40 | 0x20;
    write();
    expectCells({
        value(totals, 2, "Totals for set:"),
        r1c1(totals, 3, "=Sum(r8c3:r19c3)", totalLength()),
        value(7, 4, "% of set"),
        r1c1(8, 4, "=(r8c3)/(r21c3)", um(160) / totalLength()),
        percent(8, 4),
        r1c1(19, 4, "=(r19c3)/(r21c3)", um(50) / totalLength()),
        percent(19, 4),
    });
    EXPECT_FALSE(written(totals, 4));
}

TEST_F(ReportWriter, ArmsAndTheirRatiosWithNotApplicableCells)
{
    selection.GeneralSelection = 0x1F; // length each, long arm, short arm, arm ratio, centromere index
    write();
    expectCells({
        value(7, 4, "Long arm"),
        value(7, 5, "Short arm"),
        value(7, 6, "Arm Ratio (L/S)"),
        value(7, 7, "Cent. Index (S/(L+S))"),
        // Rank 5, chromosome 1: arms 30 and 90, the short one traced first.
        formula(12, 4, lengthText(" 90"), um(90)),
        formula(12, 5, lengthText(" 30"), um(30)),
        r1c1(12, 6, "=(r12c4)/(r12c5)", 3),
        r1c1(12, 7, "=(r12c5)/(r12c3)", 0.25),
        // Rank 9, chromosome 3: no centromere.
        value(16, 4, "N/A"),
        value(16, 5, "N/A"),
        value(16, 6, "N/A"),
        value(16, 7, "N/A"),
        // Rank 10, chromosome 4: a short arm of length 0 has no arm ratio, yet an index of 0.
        formula(17, 4, lengthText(" 70"), um(70)),
        formula(17, 5, lengthText(" 0"), 0),
        value(17, 6, "N/A"),
        r1c1(17, 7, "=(r17c5)/(r17c3)", 0),
    });
}

TEST_F(ReportWriter, EuAndHeterochromatinBlocksInterleaveTheirPercentages)
{
    selection.GeneralSelection = 0x7F;
    selection.HetEuSelection = 0x3F;
    write();
    const char* headings[] = {"Length each",
                              "% of set",
                              "Long arm",
                              "Short arm",
                              "Arm Ratio (L/S)",
                              "Cent. Index (S/(L+S))",
                              "Eu. in chromosome",
                              "Het. in chromosome",
                              "% Eu. in chromosome",
                              "% Het. in chromosome",
                              "Eu. in long arm",
                              "% Eu. in long arm",
                              "Het. in long arm",
                              "% Het. in long arm",
                              "Eu. in short arm",
                              "% Eu. in short arm",
                              "Het. in short arm",
                              "% Het. in short arm"};
    for (int k = 0; k < 18; ++k)
        expectCells({value(7, 3 + k, headings[k])});
    EXPECT_FALSE(written(7, 21));

    double euTotal = 0;
    for (float length : lengthsByRank)
        euTotal += um(length == 150 ? 130 : length);
    expectCells({
        // Rank 2, chromosome 6: long arm 80 eu and 20 het, short arm 50 eu.
        formula(9, 9, lengthText(" 130"), um(130)),
        formula(9, 10, lengthText(" 20"), um(20)),
        r1c1(9, 11, "=(r9c9)/(r9c3)", um(130) / um(150)),
        percent(9, 11),
        r1c1(9, 12, "=(r9c10)/(r9c3)", um(20) / um(150)),
        percent(9, 12),
        formula(9, 13, lengthText(" 80"), um(80)),
        r1c1(9, 14, "=(r9c13)/(r9c5)", 0.8),
        percent(9, 14),
        formula(9, 15, lengthText(" 20"), um(20)),
        r1c1(9, 16, "=(r9c15)/(r9c5)", 0.2),
        formula(9, 17, lengthText(" 50"), um(50)),
        r1c1(9, 18, "=(r9c17)/(r9c6)", 1),
        formula(9, 19, lengthText(" 0"), 0),
        r1c1(9, 20, "=(r9c19)/(r9c6)", 0),
        percent(9, 20),
        // Rank 10, chromosome 4: the short arm's shares divide by its length of 0.
        formula(17, 6, lengthText(" 0"), 0),
        r1c1(17, 18, "=(r17c17)/(r17c6)", FormulaError::DivisionByZero),
        percent(17, 18),
        r1c1(17, 20, "=(r17c19)/(r17c6)", FormulaError::DivisionByZero),
        percent(17, 20),
        // Rank 9, chromosome 3: without a centromere all is long arm, and no arm cell applies.
        formula(16, 9, lengthText(" 80"), um(80)),
        r1c1(16, 11, "=(r16c9)/(r16c3)", 1),
        // Totals and the set's percentages, headed in the row between data and totals.
        r1c1(totals, 9, "=Sum(r8c9:r19c9)", euTotal),
        r1c1(totals, 10, "=Sum(r8c10:r19c10)", um(20)),
        value(totals - 1, 11, "% Eu. in set"),
        value(totals - 1, 12, "% Het. in set"),
        r1c1(totals, 11, "=(r21c9)/(r21c3)", euTotal / totalLength()),
        percent(totals, 11),
        r1c1(totals, 12, "=(r21c10)/(r21c3)", um(20) / totalLength()),
        percent(totals, 12),
    });
    for (int column = 13; column <= 20; ++column) {
        expectCells({value(16, column, "N/A")});
        EXPECT_EQ(sink.last(16, column, CellProperty::NumberFormat), nullptr) << column;
    }
}

TEST_F(ReportWriter, ArmBlockWithoutPercentagesTakesFourColumnsBeforeTheCounts)
{
    selection.HetEuSelection = 0x04;
    selectType(signal, 0x01);
    write();
    expectCells({
        value(7, 3, "Eu. in long arm"),
        value(7, 4, "Het. in long arm"),
        value(7, 5, "Eu. in short arm"),
        value(7, 6, "Het. in short arm"),
        formula(9, 5, lengthText(" 50"), um(50)),
        value(7, 7, "# of points"),
    });
}

TEST_F(ReportWriter, PointCountsOnlyOnChromosomesWithMarks)
{
    selection.GeneralSelection = 0x01;
    selectType(signal, 0x03);
    write();
    // Ranks 3, 5 and 9 are chromosomes 2, 1 and 3.
    expectWrites(writesFrom(headerWrites + 1 + chromosomes),
                 {value(6, 4, "signal"), value(7, 4, "# of points"), count(10, 4, 2), value(6, 4, "signal"),
                  value(7, 4, "# of points"), count(12, 4, 2), value(6, 4, "signal"),
                  value(7, 4, "# of points"), count(16, 4, 1), r1c1(totals, 4, "=SUM(r8c4:r19c4)", 5)});
}

TEST_F(ReportWriter, PointDistancesFromTheCentromereWithTheirArms)
{
    selection.GeneralSelection = 0x01;
    selectType(signal, 0x0D);   // count, distance, relative distance
    selectType(neighbor, 0x14); // distance, distance off
    write();
    const auto headings = [](int row, bool relative, bool off) {
        std::vector<CellWrite> cells{value(row, 2, "Arm"), value(row, 3, "Dist. from cent.")};
        if (relative)
            cells.push_back(value(row, 4, "Rel. dist."));
        if (off)
            cells.push_back(value(row, 5, "Dist. off"));
        return cells;
    };
    std::vector<CellWrite> expected{
        value(23, 1, "Points (chromosomes listed by rank order)"), value(24, 1, "signal"),
        // Rank 3, chromosome 2, traced from the long arm: the short arm is listed first.
        value(25, 2, "Chromosome # 3"), value(6, 4, "signal"), value(7, 4, "# of points"), count(10, 4, 2)};
    const auto append = [&](std::vector<CellWrite> cells) {
        expected.insert(expected.end(), cells.begin(), cells.end());
    };
    append(headings(26, true, false));
    append({value(27, 2, "S"), formula(27, 3, lengthText("-20"), um(-20)),
            r1c1(27, 4, relativeText(27, 3, "40"), um(-20) / um(40)), percent(27, 4), value(28, 2, "L"),
            formula(28, 3, lengthText(" 80"), um(80)),
            r1c1(28, 4, relativeText(28, 3, "100"), um(80) / um(100)), percent(28, 4)});
    // Rank 5, chromosome 1, traced from the short arm.
    append(
        {value(30, 2, "Chromosome # 5"), value(6, 4, "signal"), value(7, 4, "# of points"), count(12, 4, 2)});
    append(headings(31, true, false));
    append({value(32, 2, "S"), formula(32, 3, lengthText(" 20"), um(20)),
            r1c1(32, 4, relativeText(32, 3, "30"), um(20) / um(30)), percent(32, 4), value(33, 2, "L"),
            formula(33, 3, lengthText("-30"), um(-30)),
            r1c1(33, 4, relativeText(33, 3, "90"), um(-30) / um(90)), percent(33, 4)});
    // Rank 9, chromosome 3, has no centromere.
    append(
        {value(35, 2, "Chromosome # 9"), value(6, 4, "signal"), value(7, 4, "# of points"), count(16, 4, 1)});
    append(headings(36, true, false));
    append({value(37, 3, "N/A"), value(37, 4, "N/A")});
    // The neighbours of ranks 1 and 5 with their distances off.
    append({value(39, 1, "neighbor"), value(40, 2, "Chromosome # 1")});
    append(headings(41, false, true));
    append({value(42, 2, "S"), formula(42, 3, lengthText("-80"), um(-80)),
            formula(42, 5, scaledText(" 25"), um(25)), value(44, 2, "Chromosome # 5")});
    append(headings(45, false, true));
    append({value(46, 2, "L"), formula(46, 3, lengthText("-90"), um(-90)),
            formula(46, 5, scaledText(" 2.5"), um(2.5))});
    expectWrites(writesFrom(headerWrites + 1 + chromosomes), expected);
}

TEST_F(ReportWriter, FirstSelectedTypeWithMarksDecidesThePointListHeading)
{
    selectType(signal, 0x01);
    selectType(neighbor, 0x04);
    write();
    // Each chromosome with a signal still takes a row of the list, with nothing in it.
    expectCells({value(26, 1, "neighbor"), value(27, 2, "Chromosome # 1")});
    for (int row = 23; row <= 25; ++row)
        EXPECT_FALSE(written(row, 1)) << row;
    EXPECT_TRUE(std::none_of(sink.writes.begin(), sink.writes.end(), [](const CellWrite& w) {
        return w.text == "Points (chromosomes listed by rank order)";
    }));
}

std::vector<CellWrite> segmentWritesUntilRankThree()
{
    const auto endHeadings = [](int row) {
        return std::vector<CellWrite>{value(row, 9, "Arm"), value(row, 10, "Distal pos"),
                                      value(row, 11, "Proximal pos"), value(row, 12, "Rel dist pos"),
                                      value(row, 13, "Rel prox pos")};
    };
    std::vector<CellWrite> expected{value(6, 4, "band"), value(7, 4, "# of segments"),
                                    value(7, 5, "length in chrom"), value(7, 6, "Rel. len. in chrom"),
                                    value(23, 8, "Segments (chromosomes listed by rank order)"),
                                    value(24, 8, "band"),
                                    // Rank 1, chromosome 5: bands 100-130 and 10-20, centromere at 80.
                                    count(8, 4, 2), formula(8, 5, scaledText(" 40"), um(40)),
                                    r1c1(8, 6, relativeText(8, 5, "160"), um(40) / um(160)), percent(8, 6),
                                    value(26, 9, "Chromosome #  1")};
    const std::vector<CellWrite> headings = endHeadings(27);
    expected.insert(expected.end(), headings.begin(), headings.end());
    for (const CellWrite& cell :
         {value(28, 9, "S"), formula(28, 10, scaledText("50"), um(50)),
          formula(28, 11, scaledText("20"), um(20)),
          r1c1(28, 12, relativeText(28, 10, "80"), um(50) / um(80)), percent(28, 12),
          r1c1(28, 13, relativeText(28, 11, "80"), um(20) / um(80)), percent(28, 13), value(29, 9, "L"),
          formula(29, 10, scaledText("70"), um(70)), formula(29, 11, scaledText("60"), um(60)),
          r1c1(29, 12, relativeText(29, 10, "80"), um(70) / um(80)), percent(29, 12),
          r1c1(29, 13, relativeText(29, 11, "80"), um(60) / um(80)), percent(29, 13)})
        expected.push_back(cell);
    return expected;
}

TEST_F(ReportWriter, SegmentColumnsListAndTotals)
{
    selection.GeneralSelection = 0x41;
    selectType(band, 0xFF);
    ASSERT_TRUE(write().complete);
    std::vector<CellWrite> expected = segmentWritesUntilRankThree();
    // Rank 3, chromosome 2: band 30-50 on the long arm, traced first with the centromere at 100.
    for (const CellWrite& cell : {count(10, 4, 1),
                                  formula(10, 5, scaledText(" 20"), um(20)),
                                  r1c1(10, 6, relativeText(10, 5, "140"), um(20) / um(140)),
                                  percent(10, 6),
                                  value(31, 9, "Chromosome #  3"),
                                  value(32, 9, "Arm"),
                                  value(32, 10, "Distal pos"),
                                  value(32, 11, "Proximal pos"),
                                  value(32, 12, "Rel dist pos"),
                                  value(32, 13, "Rel prox pos"),
                                  value(33, 9, "L"),
                                  formula(33, 10, scaledText("70"), um(70)),
                                  formula(33, 11, scaledText("50"), um(50)),
                                  r1c1(33, 12, relativeText(33, 10, "100"), um(70) / um(100)),
                                  percent(33, 12),
                                  r1c1(33, 13, relativeText(33, 11, "100"), um(50) / um(100)),
                                  percent(33, 13),
                                  r1c1(totals, 4, "=SUM(r8c4:r19c4)", 3),
                                  r1c1(totals, 5, "=SUM(r8c5:r19c5)", um(40) + um(20)),
                                  r1c1(totals, 6, "=(r21c5)/(r21c3)", (um(40) + um(20)) / totalLength()),
                                  percent(totals, 6)})
        expected.push_back(cell);
    expectWrites(writesFrom(headerWrites + 1 + chromosomes + 2), expected);
}

TEST_F(ReportWriter, SegmentWithoutItsEndStopsTheReportAndKeepsTheWritesSoFar)
{
    selection.GeneralSelection = 0x41;
    selectType(band, 0xFF);
    eventOf(2, band, ClosesStretch).Kind = SinglePoint;
    const ReportOutcome outcome = write();
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.errorChromosome, 2);
    // The header, the lengths and their total stay, and the segments of rank 1; rank 3 is chromosome 2.
    expectCells({value(1, 1, "Set ID: Spread 7"), r1c1(totals, 3, "=Sum(r8c3:r19c3)", totalLength())});
    expectWrites(writesFrom(headerWrites + 1 + chromosomes + 2), segmentWritesUntilRankThree());
    EXPECT_FALSE(written(10, 4));
    EXPECT_FALSE(written(10, 5));
    EXPECT_FALSE(written(totals, 5));

    const Message message = dataErrorMessage(outcome.errorChromosome);
    EXPECT_EQ(message.title, "Data Error");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.text,
              "An unexpected error was encountered while generating\ndata for chromosome # 2 "
              "(marking order).  Please close\nthe report, remeasure this chromosome, and try again.");
}

TEST_F(ReportWriter, SetPercentageOfSegmentsWithoutTheRelativeColumnTakesAColumnOfItsOwn)
{
    selection.GeneralSelection = 0x41;
    selectType(band, 0x04 | 0x10 | 0x20);
    write();
    expectCells({value(6, 4, "band"), value(7, 4, "length in chrom"),
                 r1c1(totals, 4, "=SUM(r8c4:r19c4)", um(40) + um(20)),
                 r1c1(totals, 5, "=(r21c4)/(r21c3)", (um(40) + um(20)) / totalLength()), percent(totals, 5)});
    EXPECT_FALSE(written(7, 5));
}

// Over a report of every element: each formula carries a value, save the divisions by the
// zero short arm of chromosome 4 (rank 10), which carry #DIV/0!, and each ratio divides the
// values written to the cells it refers to.
TEST_F(ReportWriter, FormulaValuesFollowTheCellsTheyReferTo)
{
    selection.GeneralSelection = 0x7F;
    selection.HetEuSelection = 0x3F;
    for (int type : {signal, neighbor})
        selectType(type, 0x1F);
    selectType(band, 0xFF);
    ASSERT_TRUE(write().complete);

    std::set<std::pair<int, int>> divisionsByZero;
    int ratios = 0;
    const std::regex ratio(R"(=\(r(\d+)c(\d+)\)/\(r(\d+)c(\d+)\))");
    for (const CellWrite& w : sink.writes) {
        if (w.property != CellProperty::Formula && w.property != CellProperty::FormulaR1C1)
            continue;
        if (!w.number) {
            EXPECT_EQ(w.error, FormulaError::DivisionByZero) << w.text;
            divisionsByZero.insert({w.row, w.column});
            continue;
        }
        EXPECT_FALSE(w.error) << w.text;
        std::smatch m;
        if (!std::regex_match(w.text, m, ratio))
            continue;
        const auto cellValue = [&](int row, int column) {
            for (CellProperty p : {CellProperty::Formula, CellProperty::FormulaR1C1, CellProperty::Value})
                if (const CellWrite* c = sink.last(row, column, p); c && c->number)
                    return *c->number;
            ADD_FAILURE() << "no value in " << row << ", " << column;
            return 0.0;
        };
        const double expected =
            cellValue(std::stoi(m[1]), std::stoi(m[2])) / cellValue(std::stoi(m[3]), std::stoi(m[4]));
        EXPECT_DOUBLE_EQ(*w.number, expected) << w.text;
        ++ratios;
    }
    EXPECT_EQ(divisionsByZero, (std::set<std::pair<int, int>>{{17, 18}, {17, 20}}));
    EXPECT_GT(ratios, 100);
}

// A project without its magnification: every length divides by Mag = 0, and every formula
// built on the lengths shows the same error, sums and ratios included.
TEST_F(ReportWriter, WithoutAMagnificationEveryLengthAndWhatFollowsFromItIsADivisionByZero)
{
    set.Magnification = 0;
    selection.GeneralSelection = 0x7F;
    selection.HetEuSelection = 0x3F;
    selectType(signal, 0x1F);
    selectType(band, 0xFF);
    ASSERT_TRUE(write().complete);

    int formulas = 0;
    for (const CellWrite& w : sink.writes) {
        if (w.property != CellProperty::Formula && w.property != CellProperty::FormulaR1C1)
            continue;
        ++formulas;
        // The totals of the counts of points and segments need no calibration.
        const CellWrite* heading = sink.last(7, w.column, CellProperty::Value);
        if (w.row == totals && heading && heading->text.starts_with("# of ")) {
            EXPECT_TRUE(w.number) << ::testing::PrintToString(w);
            continue;
        }
        EXPECT_FALSE(w.number) << ::testing::PrintToString(w);
        EXPECT_EQ(w.error, FormulaError::DivisionByZero) << ::testing::PrintToString(w);
    }
    EXPECT_GT(formulas, 150);
}

struct NumberCase {
    float value;
    const char* num;
    const char* mag;
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.num; }
};

class FormulaNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormulaNumbers, SignOrBlankThenSevenDigitsWithoutALeadingZero)
{
    EXPECT_EQ(num(GetParam().value), GetParam().num);
    EXPECT_EQ(mag(GetParam().value), GetParam().mag);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaNumbers,
                         ::testing::Values(NumberCase{0.5f, " .5", ".5"}, NumberCase{-0.5f, "-.5", ".5"},
                                           NumberCase{123.5f, " 123.5", "123.5"},
                                           NumberCase{-20.25f, "-20.25", "20.25"},
                                           NumberCase{1234.5678f, " 1234.568", "1234.568"},
                                           NumberCase{1000.25f, " 1000.25", "1000.25"},
                                           NumberCase{1.0f / 3.0f, " .3333333", ".3333333"},
                                           NumberCase{12, " 12", "12"}, NumberCase{0, " 0", "0"},
                                           NumberCase{-0.0f, " 0", "0"}, NumberCase{1e8f, " 1E+08", "1E+08"},
                                           NumberCase{-1e-7f, "-1E-07", "1E-07"}));

} // namespace
} // namespace kg::test

namespace kg {
namespace {

// A full set keeps its last chromosome, and the report lists it with the others.
TEST(ReportWriterFullSet, TheKeptHundredAndFirstChromosomeIsReported)
{
    MeasuringSet set;
    installBuiltInPointTypes(set);
    set.Magnification = 1000;
    set.ImageResolution = 100;
    set.ChromosomeNumber = limits::maxChromosomes;
    set.SetFull = true;
    for (int c = 1; c <= limits::maxChromosomes; ++c)
        set.Chromosomes[static_cast<std::size_t>(c)].TotalLength = static_cast<float>(c);
    rankChromosomes(set);
    ReportSelection selection;
    selection.GeneralSelection = 0x01;
    test::MemorySink sink;
    ASSERT_TRUE(writeReport(set, selection, sink).complete);
    const CellWrite* last = sink.last(7 + limits::maxChromosomes, 3, CellProperty::Formula);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text, "=( 1*10000)/(ImageRes*Mag)") << "the shortest, chromosome 1, ranks last";
    const CellWrite* first = sink.last(8, 1, CellProperty::Value);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->number, 101.0);
}

} // namespace
} // namespace kg
