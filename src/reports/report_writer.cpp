#include "reports/report_writer.h"

#include "model/number_text.h"

#include "reports/data_elements.h"
#include "reports/formula_evaluation.h"
#include "reports/report_numbers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kg {

namespace {

constexpr const char* notApplicable = "N/A";
constexpr const char* percentFormat = "0.0000%";
constexpr const char* scaled = "*10000/(ImageRes*Mag)";
constexpr const char* scaledByCells = "*10000/(r5c2*r4c2))";

// The bits of a type's selection above its two count elements: the listing elements.
constexpr unsigned listingBits = 0xFC;

bool selected(unsigned mask, Element element)
{
    return (mask & dataElement(element).bit) != 0;
}

// Row and column numbers inside references are written as mag writes them.
std::string ref(int number)
{
    return mag(static_cast<float>(number));
}

std::string rc(int row, int column)
{
    return "r" + ref(row) + "c" + ref(column);
}

int eventIndex(float stored)
{
    return static_cast<int>(std::lround(stored));
}

float shortArm(const ChromosomeRecord& c)
{
    return c.ShortEu + c.ShortHet;
}

float longArm(const ChromosomeRecord& c)
{
    return c.LongEu + c.LongHet;
}

bool hasCentromere(const ChromosomeRecord& c)
{
    return c.CentromereMarked == 1;
}

// A chromosome's trace events in the order the lists walk them: from the short-arm end.
std::vector<int> fromShortArmEnd(const ChromosomeRecord& c)
{
    std::vector<int> events;
    for (int e = eventIndex(c.FirstEvent); e <= eventIndex(c.LastEvent); ++e)
        events.push_back(e);
    if (!c.ShortArmFirst)
        std::reverse(events.begin(), events.end());
    return events;
}

// The arm a mark lies on, seen from the short-arm end, and the centromere position its
// distance is measured from: the centromere mark's own position before it, the first-traced
// arm's length after it.
struct ArmPlace {
    const char* label;
    float centromere;
    float armLength;
};

class ArmLocator {
public:
    ArmLocator(const MeasuringSet& set, const ChromosomeRecord& c) : m_chromosome(c)
    {
        for (int e = eventIndex(c.FirstEvent); e <= eventIndex(c.LastEvent); ++e) {
            if (set.TraceEvents[static_cast<std::size_t>(e)].Type == codes::centromere) {
                m_event = e;
                m_position = set.TraceEvents[static_cast<std::size_t>(e)].Position;
            }
        }
    }

    ArmPlace at(int event) const
    {
        const bool shortArmSide =
            m_event == 0 || (m_chromosome.ShortArmFirst ? event < m_event : event > m_event);
        if (shortArmSide)
            return {"S", m_position, shortArm(m_chromosome)};
        const float firstArm = m_chromosome.ShortArmFirst ? shortArm(m_chromosome) : longArm(m_chromosome);
        return {"L", firstArm, longArm(m_chromosome)};
    }

private:
    const ChromosomeRecord& m_chromosome;
    int m_event = 0;
    float m_position = 0;
};

struct Segment {
    int open;
    int close;
};

// The segments of a type on one chromosome in trace order, each opening mark paired with the
// next closing mark of the type; nothing when an opening has no closing mark on the chromosome.
std::optional<std::vector<Segment>> segmentsOf(const MeasuringSet& set, const ChromosomeRecord& c, int type)
{
    const int last = eventIndex(c.LastEvent);
    std::vector<Segment> segments;
    for (int e = eventIndex(c.FirstEvent); e <= last; ++e) {
        const TraceEvent& opening = set.TraceEvents[static_cast<std::size_t>(e)];
        if (opening.Type != type || opening.Kind != OpensStretch)
            continue;
        int end = e + 1;
        while (end <= last && !(set.TraceEvents[static_cast<std::size_t>(end)].Type == type &&
                                set.TraceEvents[static_cast<std::size_t>(end)].Kind == ClosesStretch))
            ++end;
        if (end > last)
            return std::nullopt;
        segments.push_back({e, end});
    }
    return segments;
}

class Report {
public:
    Report(const MeasuringSet& set, const ReportSelection& selection, CellSink& sink)
        : m_set(set), m_selection(selection), m_sink(sink), m_n(set.finishedChromosomes()), m_totals(m_n + 9)
    {
    }

    ReportOutcome run()
    {
        header();
        lengthBlocks();
        euHetBlocks();
        m_lastColumn = std::max(m_lastColumn, m_nextColumn - 1);
        if (m_set.PointTypeCount > 0 && m_set.TraceEventCount > 0)
            pointPart();
        return segmentPart();
    }

private:
    const ChromosomeRecord& ranked(int rank) const
    {
        return m_set.Chromosomes[static_cast<std::size_t>(m_set.RankOrder[static_cast<std::size_t>(rank)])];
    }

    const TraceEvent& event(int index) const { return m_set.TraceEvents[static_cast<std::size_t>(index)]; }

    unsigned typeSelection(int type) const
    {
        return static_cast<unsigned>(m_selection.TypeSelection[static_cast<std::size_t>(type)]) & 0xFFu;
    }

    bool markedInTrace(int type) const
    {
        for (int e = 1; e <= m_set.TraceEventCount; ++e)
            if (event(e).Type == type)
                return true;
        return false;
    }

    // What a formula on the pixel value computes: the spreadsheet sees the number as the
    // formula text writes it, with at most 7 digits, so the value carried is of that number.
    FormulaValue micrometres(float pixels) const
    {
        return quotient(leadingNumber(num(pixels)) * 10000.0, static_cast<double>(m_set.ImageResolution) *
                                                                  static_cast<double>(m_set.Magnification));
    }

    // Cell writes; each remembers what later cells read back from the cell.
    void put(int row, int column, CellProperty property, std::string text, std::optional<double> number)
    {
        m_sink.write(CellWrite{row, column, property, std::move(text), number, std::nullopt});
    }

    void text(int row, int column, std::string value)
    {
        m_contents[{row, column}] = value;
        put(row, column, CellProperty::Value, std::move(value), std::nullopt);
    }

    void number(int row, int column, double value)
    {
        m_contents[{row, column}] = value;
        put(row, column, CellProperty::Value, {}, value);
    }

    void formula(int row, int column, CellProperty property, std::string formula, const FormulaValue& value)
    {
        m_contents[{row, column}] = contentOf(value);
        const auto* number = std::get_if<double>(&value);
        const auto* error = std::get_if<FormulaError>(&value);
        m_sink.write(CellWrite{row, column, property, std::move(formula),
                               number ? std::optional<double>(*number) : std::nullopt,
                               error ? std::optional<FormulaError>(*error) : std::nullopt});
    }

    void lengthFormula(int row, int column, float pixels)
    {
        formula(row, column, CellProperty::Formula, "=(" + num(pixels) + "*10000)/(ImageRes*Mag)",
                micrometres(pixels));
    }

    void percent(int row, int column)
    {
        put(row, column, CellProperty::NumberFormat, percentFormat, std::nullopt);
    }

    // What reading back a cell's value gives; an empty cell reads as 0.
    bool readsNotApplicable(int row, int column) const
    {
        const auto found = m_contents.find({row, column});
        return found != m_contents.end() && found->second == CellContent(std::string(notApplicable));
    }

    bool readsZero(int row, int column) const
    {
        const auto found = m_contents.find({row, column});
        return found == m_contents.end() || found->second == CellContent(0.0);
    }

    CellContent contentIn(int row, int column) const
    {
        const auto found = m_contents.find({row, column});
        return found == m_contents.end() ? CellContent() : found->second;
    }

    // What a formula referring to the cell computes with.
    FormulaValue operandIn(int row, int column) const { return operandOf(contentIn(row, column)); }

    // The sum of a column's data rows.
    void columnSum(int column, const char* function)
    {
        std::vector<CellContent> range;
        for (int row = 8; row <= m_n + 7; ++row)
            range.push_back(contentIn(row, column));
        formula(m_totals, column, CellProperty::FormulaR1C1,
                std::string("=") + function + "(" + rc(8, column) + ":" + rc(m_n + 7, column) + ")",
                sumOf(range));
    }

    void ratioFormula(int row, int column, int dividendColumn, int divisorColumn)
    {
        formula(row, column, CellProperty::FormulaR1C1,
                "=(" + rc(row, dividendColumn) + ")/(" + rc(row, divisorColumn) + ")",
                quotient(operandIn(row, dividendColumn), operandIn(row, divisorColumn)));
    }

    // The relative form of a distance written in `distanceColumn` of the row: per arm or
    // chromosome length, with that length scaled by the two named header cells.
    void relativeFormula(int row, int column, int distanceColumn, float length)
    {
        formula(row, column, CellProperty::FormulaR1C1,
                "=(" + rc(row, distanceColumn) + ")/(" + mag(length) + scaledByCells,
                quotient(operandIn(row, distanceColumn), micrometres(length)));
        percent(row, column);
    }

    int takeColumns(int width)
    {
        const int column = m_nextColumn;
        m_nextColumn += width;
        return column;
    }

    void header()
    {
        text(1, 1, "Set ID: " + m_set.SetID);
        text(2, 1, "Project: " + m_set.ProjectPath);
        text(4, 1, "Mag:");
        number(4, 2, m_set.Magnification);
        put(4, 2, CellProperty::Name, "Mag", std::nullopt);
        text(5, 1, "Image resolution:");
        number(5, 2, m_set.ImageResolution);
        put(5, 2, CellProperty::Name, "ImageRes", std::nullopt);
        text(5, 3, "pixels per cm");
        text(7, 1, "Marking order");
        text(7, 2, "Rank");
        for (int i = 1; i <= m_n; ++i) {
            number(7 + i, 1, m_set.RankOrder[static_cast<std::size_t>(i)]);
            number(7 + i, 2, i);
        }
    }

    void lengthBlocks()
    {
        const unsigned mask = m_selection.GeneralSelection;
        if (selected(mask, Element::LenEach)) {
            m_a = takeColumns(1);
            text(7, m_a, "Length each");
            for (int i = 1; i <= m_n; ++i)
                lengthFormula(7 + i, m_a, ranked(i).TotalLength);
        }
        if (selected(mask, Element::TotalLen)) {
            text(m_totals, 2, "Totals for set:");
            columnSum(m_a, "Sum");
        }
        if (selected(mask, Element::PercentOfSet)) {
            const int column = takeColumns(1);
            text(7, column, "% of set");
            for (int i = 1; i <= m_n; ++i) {
                formula(7 + i, column, CellProperty::FormulaR1C1,
                        "=(" + rc(7 + i, m_a) + ")/(" + rc(m_totals, m_a) + ")",
                        quotient(operandIn(7 + i, m_a), operandIn(m_totals, m_a)));
                percent(7 + i, column);
            }
        }
        if (selected(mask, Element::LenLongArm))
            m_longArm = armBlock("Long arm", longArm);
        if (selected(mask, Element::LenShortArm))
            m_shortArm = armBlock("Short arm", shortArm);
        if (selected(mask, Element::ArmRatio))
            testedRatioBlock("Arm Ratio (L/S)", m_longArm, m_shortArm, m_shortArm);
        if (selected(mask, Element::CentIndex))
            testedRatioBlock("Cent. Index (S/(L+S))", m_shortArm, m_a, m_a);
    }

    int armBlock(const char* heading, float (*arm)(const ChromosomeRecord&))
    {
        const int column = takeColumns(1);
        text(7, column, heading);
        for (int i = 1; i <= m_n; ++i) {
            if (hasCentromere(ranked(i)))
                lengthFormula(7 + i, column, arm(ranked(i)));
            else
                text(7 + i, column, notApplicable);
        }
        return column;
    }

    // A ratio of two earlier columns, "N/A" where the short arm reads "N/A" or where
    // `zeroTested` reads 0 (the short arm again, or the chromosome's length).
    void testedRatioBlock(const char* heading, int dividend, int divisor, int zeroTested)
    {
        const int column = takeColumns(1);
        text(7, column, heading);
        for (int i = 1; i <= m_n; ++i) {
            const int row = 7 + i;
            if (readsNotApplicable(row, m_shortArm) || readsZero(row, zeroTested))
                text(row, column, notApplicable);
            else
                ratioFormula(row, column, dividend, divisor);
        }
    }

    void euHetBlocks()
    {
        const unsigned mask = m_selection.HetEuSelection;
        if (selected(mask, Element::HetEuEach)) {
            m_eu = takeColumns(2);
            text(7, m_eu, "Eu. in chromosome");
            text(7, m_eu + 1, "Het. in chromosome");
            for (int i = 1; i <= m_n; ++i) {
                lengthFormula(7 + i, m_eu, ranked(i).ShortEu + ranked(i).LongEu);
                lengthFormula(7 + i, m_eu + 1, ranked(i).ShortHet + ranked(i).LongHet);
            }
        }
        if (selected(mask, Element::HetEuSet)) {
            columnSum(m_eu, "Sum");
            columnSum(m_eu + 1, "Sum");
        }
        if (selected(mask, Element::PercentHetEuEach))
            percentEuHetEach();
        if (selected(mask, Element::PercentHetEuSet))
            percentEuHetOfSet();
        const bool perArm = selected(mask, Element::HetEuArm);
        const bool percentPerArm = selected(mask, Element::PercentHetEuArm);
        if (perArm || percentPerArm) {
            const int h = m_nextColumn;
            const int step = percentPerArm ? 2 : 1;
            if (perArm)
                euHetPerArm(h, step);
            if (percentPerArm)
                percentEuHetPerArm(h);
            m_nextColumn = h + (percentPerArm ? 8 : 4);
        }
    }

    void percentEuHetEach()
    {
        const int column = takeColumns(2);
        text(7, column, "% Eu. in chromosome");
        text(7, column + 1, "% Het. in chromosome");
        for (int i = 1; i <= m_n; ++i) {
            const int row = 7 + i;
            for (int part = 0; part < 2; ++part) {
                if (readsZero(row, m_a))
                    text(row, column + part, notApplicable);
                else
                    ratioFormula(row, column + part, m_eu + part, m_a);
            }
            percent(row, column);
            percent(row, column + 1);
        }
    }

    // Beside the eu/het columns, with its headings in the row between data and totals; it
    // takes no columns of its own, so a later block may share them in other rows.
    void percentEuHetOfSet()
    {
        text(m_n + 8, m_eu + 2, "% Eu. in set");
        text(m_n + 8, m_eu + 3, "% Het. in set");
        for (int part = 0; part < 2; ++part) {
            const int column = m_eu + 2 + part;
            formula(m_totals, column, CellProperty::FormulaR1C1,
                    "=(" + rc(m_totals, m_eu + part) + ")/(" + rc(m_totals, m_a) + ")",
                    quotient(operandIn(m_totals, m_eu + part), operandIn(m_totals, m_a)));
            percent(m_totals, column);
        }
        m_lastColumn = std::max(m_lastColumn, m_eu + 3);
    }

    void euHetPerArm(int h, int step)
    {
        const char* headings[] = {"Eu. in long arm", "Het. in long arm", "Eu. in short arm",
                                  "Het. in short arm"};
        for (int k = 0; k < 4; ++k)
            text(7, h + k * step, headings[k]);
        for (int i = 1; i <= m_n; ++i) {
            const ChromosomeRecord& c = ranked(i);
            const float lengths[] = {c.LongEu, c.LongHet, c.ShortEu, c.ShortHet};
            for (int k = 0; k < 4; ++k) {
                if (hasCentromere(c))
                    lengthFormula(7 + i, h + k * step, lengths[k]);
                else
                    text(7 + i, h + k * step, notApplicable);
            }
        }
    }

    void percentEuHetPerArm(int h)
    {
        const char* headings[] = {"% Eu. in long arm", "% Het. in long arm", "% Eu. in short arm",
                                  "% Het. in short arm"};
        for (int k = 0; k < 4; ++k)
            text(7, h + 2 * k + 1, headings[k]);
        const int arms[] = {m_longArm, m_longArm, m_shortArm, m_shortArm};
        for (int i = 1; i <= m_n; ++i) {
            const int row = 7 + i;
            if (!hasCentromere(ranked(i))) {
                for (int column = h; column <= h + 7; ++column)
                    text(row, column, notApplicable);
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                ratioFormula(row, h + 2 * k + 1, h + 2 * k, arms[k]);
                percent(row, h + 2 * k + 1);
            }
        }
    }

    void pointPart()
    {
        m_listRow = m_n + 11;
        int first = 0;
        for (int t = 1; t <= m_set.PointTypeCount && first == 0; ++t)
            if (!m_set.pointType(t).IsSegment && typeSelection(t) != 0 && markedInTrace(t))
                first = t;
        if (first == 0)
            return;
        if ((typeSelection(first) & listingBits) != 0)
            text(m_listRow++, 1, "Points (chromosomes listed by rank order)");
        for (int t = 1; t <= m_set.PointTypeCount; ++t)
            if (!m_set.pointType(t).IsSegment && typeSelection(t) != 0)
                pointType(t);
    }

    void pointType(int type)
    {
        const unsigned mask = typeSelection(type);
        const std::string& name = m_set.pointType(type).Name;
        const bool listed = (mask & listingBits) != 0;
        if (listed)
            text(m_listRow++, 1, name);
        const bool counted = selected(mask, Element::SingleNumPerChrom);
        const int column = counted ? ++m_lastColumn : 0;
        for (int i = 1; i <= m_n; ++i) {
            const ChromosomeRecord& c = ranked(i);
            int count = 0;
            for (int e = eventIndex(c.FirstEvent); e <= eventIndex(c.LastEvent); ++e)
                count += event(e).Type == type ? 1 : 0;
            if (count == 0)
                continue;
            if (listed)
                text(m_listRow++, 2, "Chromosome #" + num(static_cast<float>(i)));
            if (counted) {
                text(6, column, name);
                text(7, column, "# of points");
                number(7 + i, column, count);
            }
            if (selected(mask, Element::SingleDist))
                pointDistances(c, type, mask);
            ++m_listRow;
        }
        if (selected(mask, Element::SingleTotalNum))
            columnSum(column, "SUM");
    }

    // A chromosome without a centromere lists "N/A" and leaves the distance off empty.
    void pointDistances(const ChromosomeRecord& c, int type, unsigned mask)
    {
        const bool relative = selected(mask, Element::SingleRelDist);
        const bool off = selected(mask, Element::SingleDistanceOff);
        text(m_listRow, 2, "Arm");
        text(m_listRow, 3, "Dist. from cent.");
        if (relative)
            text(m_listRow, 4, "Rel. dist.");
        if (off)
            text(m_listRow, 5, "Dist. off");
        ++m_listRow;
        if (!hasCentromere(c)) {
            text(m_listRow, 3, notApplicable);
            if (relative)
                text(m_listRow, 4, notApplicable);
            ++m_listRow;
            return;
        }
        const ArmLocator arms(m_set, c);
        for (int e : fromShortArmEnd(c)) {
            const TraceEvent& mark = event(e);
            if (mark.Type != type)
                continue;
            const ArmPlace place = arms.at(e);
            // Negative for marks traced after the centromere; segment ends are written as magnitudes.
            const float distance = place.centromere - mark.Position;
            text(m_listRow, 2, place.label);
            lengthFormula(m_listRow, 3, distance);
            if (relative)
                relativeFormula(m_listRow, 4, 3, place.armLength);
            if (off)
                formula(m_listRow, 5, CellProperty::Formula, "=" + num(mark.DistanceOff) + scaled,
                        micrometres(mark.DistanceOff));
            ++m_listRow;
        }
    }

    ReportOutcome segmentPart()
    {
        std::vector<int> types;
        for (int t = 1; t <= m_set.PointTypeCount; ++t)
            if (m_set.pointType(t).IsSegment && typeSelection(t) != 0 && markedInTrace(t))
                types.push_back(t);
        m_listRow = m_n + 12;
        for (int t : types)
            if (const int failed = segmentType(t); failed != 0)
                return {false, failed};
        return {};
    }

    // The segment type's columns, list and totals; the marking number of a chromosome whose
    // segment has no end, 0 when every segment has one.
    int segmentType(int type)
    {
        const unsigned mask = typeSelection(type);
        const std::string& name = m_set.pointType(type).Name;
        const std::string display = name.size() > 6 ? name.substr(6) : std::string();
        if (selected(mask, Element::PairedNumPerChrom) || selected(mask, Element::PairedLenPerChrom) ||
            selected(mask, Element::PairedRelLenPerChrom))
            text(6, m_lastColumn + 1, display);
        const int countColumn = segmentColumn(mask, Element::PairedNumPerChrom, "# of segments");
        const int lengthColumn = segmentColumn(mask, Element::PairedLenPerChrom, "length in chrom");
        const int relativeColumn = segmentColumn(mask, Element::PairedRelLenPerChrom, "Rel. len. in chrom");
        // The set's percentage goes into the relative column; without it, into a column of its own.
        const int setPercentColumn = relativeColumn != 0 || !selected(mask, Element::PairedRelLenPerSet)
                                         ? relativeColumn
                                         : ++m_lastColumn;
        const bool listed =
            selected(mask, Element::PairedStartEnd) || selected(mask, Element::PairedRelStartEnd);
        if (listed) {
            text(m_n + 11, 8, "Segments (chromosomes listed by rank order)");
            text(m_listRow++, 8, display);
        }
        for (int i = 1; i <= m_n; ++i) {
            const int row = 7 + i;
            const int marking = m_set.RankOrder[static_cast<std::size_t>(i)];
            const ChromosomeRecord& c = ranked(i);
            const auto segments = segmentsOf(m_set, c, type);
            if (!segments)
                return marking;
            if (segments->empty())
                continue;
            double total = 0;
            for (const Segment& s : *segments)
                total += std::fabs(event(s.close).Position - event(s.open).Position);
            const auto length = static_cast<float>(total);
            if (countColumn != 0)
                number(row, countColumn, static_cast<double>(segments->size()));
            if (lengthColumn != 0)
                formula(row, lengthColumn, CellProperty::Formula, "=" + num(length) + scaled,
                        micrometres(length));
            if (relativeColumn != 0)
                relativeFormula(row, relativeColumn, lengthColumn, c.TotalLength);
            if (selected(mask, Element::PairedStartEnd))
                segmentEnds(c, *segments, i, selected(mask, Element::PairedRelStartEnd));
        }
        if (selected(mask, Element::PairedTotalNum))
            columnSum(countColumn, "SUM");
        if (selected(mask, Element::PairedLenPerSet))
            columnSum(lengthColumn, "SUM");
        if (selected(mask, Element::PairedRelLenPerSet)) {
            formula(m_totals, setPercentColumn, CellProperty::FormulaR1C1,
                    "=(" + rc(m_totals, lengthColumn) + ")/(" + rc(m_totals, 3) + ")",
                    quotient(operandIn(m_totals, lengthColumn), operandIn(m_totals, 3)));
            percent(m_totals, setPercentColumn);
        }
        return 0;
    }

    int segmentColumn(unsigned mask, Element element, const char* heading)
    {
        if (!selected(mask, element))
            return 0;
        text(7, ++m_lastColumn, heading);
        return m_lastColumn;
    }

    // A segment lies on the arm of its end met first from the short-arm end, also when it
    // reaches across the centromere; both ends are measured from the centromere.
    void segmentEnds(const ChromosomeRecord& c, std::vector<Segment> segments, int rank, bool relative)
    {
        ++m_listRow;
        text(m_listRow++, 9, "Chromosome # " + num(static_cast<float>(rank)));
        const char* headings[] = {"Arm", "Distal pos", "Proximal pos", "Rel dist pos", "Rel prox pos"};
        const int columns = relative ? 5 : 3;
        for (int k = 0; k < columns; ++k)
            text(m_listRow, 9 + k, headings[k]);
        ++m_listRow;
        if (!hasCentromere(c)) {
            for (int k = 0; k < columns; ++k)
                text(m_listRow, 9 + k, notApplicable);
            ++m_listRow;
            return;
        }
        if (!c.ShortArmFirst)
            std::reverse(segments.begin(), segments.end());
        const ArmLocator arms(m_set, c);
        for (const Segment& s : segments) {
            const ArmPlace place = arms.at(c.ShortArmFirst ? s.open : s.close);
            const auto fromCentromere = [&](int e) {
                return std::fabs(arms.at(e).centromere - event(e).Position);
            };
            const float distal = std::max(fromCentromere(s.open), fromCentromere(s.close));
            const float proximal = std::min(fromCentromere(s.open), fromCentromere(s.close));
            text(m_listRow, 9, place.label);
            formula(m_listRow, 10, CellProperty::Formula, "=" + mag(distal) + scaled, micrometres(distal));
            formula(m_listRow, 11, CellProperty::Formula, "=" + mag(proximal) + scaled,
                    micrometres(proximal));
            if (relative) {
                relativeFormula(m_listRow, 12, 10, place.armLength);
                relativeFormula(m_listRow, 13, 11, place.armLength);
            }
            ++m_listRow;
        }
    }

    const MeasuringSet& m_set;
    const ReportSelection& m_selection;
    CellSink& m_sink;
    const int m_n;
    const int m_totals;
    std::map<std::pair<int, int>, CellContent> m_contents;
    int m_nextColumn = 3;
    int m_lastColumn = 2;
    int m_listRow = 0;
    int m_a = 0;
    int m_longArm = 0;
    int m_shortArm = 0;
    int m_eu = 0;
};

} // namespace

ReportOutcome writeReport(const MeasuringSet& set, const ReportSelection& selection, CellSink& sink)
{
    return Report(set, selection, sink).run();
}

Message dataErrorMessage(int chromosome)
{
    return Message{
        "Data Error",
        "An unexpected error was encountered while generating\ndata for chromosome #" +
            num(static_cast<float>(chromosome)) +
            " (marking order).  Please close\nthe report, remeasure this chromosome, and try again.",
        MessageIcon::Critical, MessageButtons::Ok};
}

} // namespace kg
