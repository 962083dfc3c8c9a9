#include "figures/karyotype_idiogram_data.h"

#include "model/palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>

namespace kg {

namespace {

// One chromosome of a group, as it enters the means.
struct Measured {
    double S = 0;
    double L = 0;
    std::vector<ChromosomeMark> marks;
};

// Where a position along the trace lies, as a signed share of its arm from the centromere.
class ArmShare {
public:
    explicit ArmShare(const ChromosomeRecord& record)
        : m_centromere(record.CentromerePos), m_total(record.TotalLength),
          m_startIsShort(record.ShortArmFirst)
    {
    }
    double operator()(double position) const
    {
        const bool onStartSide = position < m_centromere;
        const double arm = onStartSide ? m_centromere : m_total - m_centromere;
        const double share = arm > 0 ? std::clamp(std::abs(position - m_centromere) / arm, 0.0, 1.0) : 0.0;
        return onStartSide == m_startIsShort ? -share : share;
    }

private:
    double m_centromere;
    double m_total;
    bool m_startIsShort;
};

ChromosomeMark markBetween(int type, double a, double b, bool stretch)
{
    return ChromosomeMark{type, std::min(a, b), std::max(a, b), stretch};
}

std::vector<ChromosomeMark> marksOfType(const std::vector<ChromosomeMark>& marks, int type)
{
    std::vector<ChromosomeMark> found;
    std::copy_if(marks.begin(), marks.end(), std::back_inserter(found),
                 [type](const ChromosomeMark& m) { return m.type == type; });
    return found;
}

// Marks of each type at their mean positions where every chromosome has as many of that type;
// the others from the chromosome nearest the mean length.
void placeMarks(IdiogramGroup& group, const std::vector<Measured>& members)
{
    std::vector<int> types;
    for (const Measured& m : members)
        for (const ChromosomeMark& mark : m.marks)
            if (std::find(types.begin(), types.end(), mark.type) == types.end())
                types.push_back(mark.type);
    std::sort(types.begin(), types.end());

    const double meanLength = group.S + group.L;
    const auto nearest =
        std::min_element(members.begin(), members.end(), [meanLength](const auto& a, const auto& b) {
            return std::abs(a.S + a.L - meanLength) < std::abs(b.S + b.L - meanLength);
        });
    for (const int type : types) {
        std::vector<std::vector<ChromosomeMark>> perChromosome;
        for (const Measured& m : members)
            perChromosome.push_back(marksOfType(m.marks, type));
        const std::size_t count = perChromosome.front().size();
        const bool agree = std::all_of(perChromosome.begin(), perChromosome.end(),
                                       [count](const auto& marks) { return marks.size() == count; });
        if (!agree) {
            group.typesFromNearest.push_back(type);
            const std::vector<ChromosomeMark> own = marksOfType(nearest->marks, type);
            group.marks.insert(group.marks.end(), own.begin(), own.end());
            continue;
        }
        for (std::size_t k = 0; k < count; ++k) {
            ChromosomeMark averaged = perChromosome.front()[k];
            averaged.from = 0;
            averaged.to = 0;
            for (const auto& marks : perChromosome) {
                averaged.from += marks[k].from;
                averaged.to += marks[k].to;
            }
            averaged.from /= static_cast<double>(perChromosome.size());
            averaged.to /= static_cast<double>(perChromosome.size());
            group.marks.push_back(averaged);
        }
    }
}

std::string formulaOf(const IdiogramKaryotype& karyotype, const std::vector<std::size_t>& perGroupInACell)
{
    std::array<std::size_t, 6> perClass{};
    std::size_t total = 0;
    for (std::size_t g = 0; g < karyotype.groups.size(); ++g) {
        perClass[static_cast<std::size_t>(karyotype.groups[g].centromereClass)] += perGroupInACell[g];
        total += perGroupInACell[g];
    }
    std::string text = "2n = " + std::to_string(total);
    std::string terms;
    for (std::size_t c = 0; c < perClass.size(); ++c) {
        if (perClass[c] == 0)
            continue;
        terms += (terms.empty() ? "" : " + ") + std::to_string(perClass[c]) +
                 std::string(classText(static_cast<CentromereClass>(c)));
    }
    return terms.empty() ? text : text + " = " + terms;
}

// A segment type's ends are often named "Begin band" and "End band": the words they end in alike
// name the stretch.
std::string stretchName(const PointType& type)
{
    const std::string& a = type.Name;
    const std::string& b = type.EndName;
    std::size_t common = 0;
    while (common < a.size() && common < b.size() && a[a.size() - 1 - common] == b[b.size() - 1 - common])
        ++common;
    const std::size_t space = a.find(' ', a.size() - common);
    if (common == 0 || space == std::string::npos || space + 1 >= a.size())
        return a;
    return a.substr(space + 1);
}

void collectMarkTypes(IdiogramKaryotype& karyotype, const std::vector<IdiogramCell>& cells)
{
    std::vector<int> drawn;
    std::vector<int> used;
    const auto note = [](std::vector<int>& types, int type) {
        if (std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    };
    for (const IdiogramGroup& group : karyotype.groups) {
        for (const ChromosomeMark& mark : group.marks) {
            note(drawn, mark.type);
            note(used, mark.type);
        }
        for (const int type : group.typesFromNearest)
            note(used, type);
    }
    std::sort(used.begin(), used.end());
    for (const int type : used) {
        const bool shown = std::find(drawn.begin(), drawn.end(), type) != drawn.end();
        if (type == heterochromatinMark) {
            karyotype.markTypes.push_back({type, "Heterochromatin", colors::black, true, shown});
            continue;
        }
        // Named as the first cell that defines the type names it.
        const auto defining = std::find_if(cells.begin(), cells.end(), [type](const IdiogramCell& cell) {
            return type <= cell.pointTypes().PointTypeCount;
        });
        const PointType& definition =
            (defining != cells.end() ? *defining : cells.front()).pointTypes().pointType(type);
        const Color color = definition.CustomColor ? definition.Color : pointTypeColor(type);
        const std::string name = definition.IsSegment ? stretchName(definition) : definition.Name;
        karyotype.markTypes.push_back(
            {type, name.empty() ? "Type " + std::to_string(type) : name, color, definition.IsSegment, shown});
    }
}

} // namespace

std::vector<ChromosomeMark> chromosomeMarks(const MeasuringSet& set, int chromosome,
                                            const MeasuringSet& types)
{
    const ChromosomeRecord& record = set.Chromosomes.at(static_cast<std::size_t>(chromosome));
    const ArmShare share(record);
    const int last = std::min({static_cast<int>(std::lround(record.LastEvent)), set.TraceEventCount,
                               static_cast<int>(set.TraceEvents.size()) - 1});
    const int first = std::max(1, static_cast<int>(std::lround(record.FirstEvent)));

    std::vector<ChromosomeMark> marks;
    // Tracing from the short arm's end swapped the boundaries' codes to read from the other end;
    // read along the trace they are swapped back.
    const int heterochromatinStarts =
        record.ShortArmFirst ? codes::euchromatinBegins : codes::heterochromatinBegins;
    const int heterochromatinEnds =
        record.ShortArmFirst ? codes::heterochromatinBegins : codes::euchromatinBegins;
    std::optional<double> heterochromatinFrom;
    std::array<std::optional<double>, limits::maxPointTypes + 1> openStretch{};
    for (int e = first; e <= last; ++e) {
        const TraceEvent& event = set.TraceEvents[static_cast<std::size_t>(e)];
        const double at = share(event.Position);
        if (event.Type == heterochromatinStarts && !heterochromatinFrom) {
            heterochromatinFrom = at;
        } else if (event.Type == heterochromatinEnds && heterochromatinFrom) {
            marks.push_back(markBetween(heterochromatinMark, *heterochromatinFrom, at, true));
            heterochromatinFrom.reset();
        } else if (event.Type >= 1 && event.Type <= limits::maxPointTypes) {
            const PointType& type = types.pointType(event.Type);
            std::optional<double>& open = openStretch[static_cast<std::size_t>(event.Type)];
            if (!type.IsSegment) {
                marks.push_back(markBetween(event.Type, at, at, false));
            } else if (event.Kind == OpensStretch && !open) {
                open = at;
            } else if (event.Kind == ClosesStretch && open) {
                marks.push_back(markBetween(event.Type, *open, at, true));
                open.reset();
            }
        }
    }
    if (heterochromatinFrom)
        marks.push_back(
            markBetween(heterochromatinMark, *heterochromatinFrom, share(record.TotalLength), true));
    std::stable_sort(marks.begin(), marks.end(),
                     [](const ChromosomeMark& a, const ChromosomeMark& b) { return a.from < b.from; });
    return marks;
}

IdiogramKaryotype idiogramKaryotype(const std::vector<IdiogramCell>& cells,
                                    const std::vector<std::size_t>& order, bool relative, std::string label)
{
    if (cells.empty())
        throw KaryotypeError("A karyotype needs at least one cell.");
    std::vector<CellKaryotype> analyses;
    for (const IdiogramCell& cell : cells)
        analyses.push_back(*cell.karyotype);
    summariseCells(analyses); // refuses cells whose group counts differ, naming them

    const std::size_t groupCount = analyses.front().groups.size();
    if (groupCount == 0)
        throw KaryotypeError("No chromosome of the cells has a centromere: there is no group to draw.");
    // The order given, as far as it names groups there are, then any it leaves out in rank order.
    std::vector<std::size_t> drawn;
    for (const std::size_t g : order)
        if (g < groupCount && std::find(drawn.begin(), drawn.end(), g) == drawn.end())
            drawn.push_back(g);
    for (std::size_t g = 0; g < groupCount; ++g)
        if (std::find(drawn.begin(), drawn.end(), g) == drawn.end())
            drawn.push_back(g);

    IdiogramKaryotype karyotype;
    karyotype.label = std::move(label);
    karyotype.cells = static_cast<int>(cells.size());
    karyotype.relative = relative;
    std::vector<std::size_t> perGroupInACell;
    for (const std::size_t g : drawn) {
        std::vector<Measured> members;
        for (const IdiogramCell& cell : cells) {
            const CellKaryotype& analysis = *cell.karyotype;
            double haploid = 0;
            for (const HomologueGroup& h : analysis.groups)
                haploid += h.C;
            const double scale = relative ? (haploid > 0 ? 100.0 / haploid : 0.0) : 1.0;
            for (const int number : analysis.groups[g].chromosomes) {
                const ChromosomeRecord& record = cell.set->Chromosomes.at(static_cast<std::size_t>(number));
                const double longArm = static_cast<double>(record.LongEu) + record.LongHet;
                const double shortArm = static_cast<double>(record.ShortEu) + record.ShortHet;
                members.push_back({scale * micrometres(*cell.set, std::min(longArm, shortArm)),
                                   scale * micrometres(*cell.set, std::max(longArm, shortArm)),
                                   chromosomeMarks(*cell.set, number, cell.pointTypes())});
            }
        }
        if (members.empty())
            continue;
        IdiogramGroup group;
        group.number = static_cast<int>(g) + 1;
        group.chromosomes = static_cast<int>(members.size());
        std::vector<double> shortArms;
        std::vector<double> longArms;
        for (const Measured& m : members) {
            shortArms.push_back(m.S);
            longArms.push_back(m.L);
        }
        const MeanSd shortArm = meanSd(shortArms);
        const MeanSd longArm = meanSd(longArms);
        group.S = *shortArm.mean;
        group.L = *longArm.mean;
        group.sdS = shortArm.sd;
        group.sdL = longArm.sd;
        group.centromereClass = centromereClassOf(group.L, group.S);
        placeMarks(group, members);
        karyotype.groups.push_back(std::move(group));
        perGroupInACell.push_back(static_cast<std::size_t>(
            std::lround(static_cast<double>(members.size()) / static_cast<double>(cells.size()))));
    }
    karyotype.formula = formulaOf(karyotype, perGroupInACell);
    collectMarkTypes(karyotype, cells);
    return karyotype;
}

} // namespace kg
