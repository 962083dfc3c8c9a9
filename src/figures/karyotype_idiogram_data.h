#pragma once

#include "model/karyotype.h"
#include "model/measuring_set.h"
#include "platform/color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kg {

// One cell of a karyotype: its measuring set, and its analysis, whose groups say which of the
// set's chromosomes are homologues.
struct IdiogramCell {
    const MeasuringSet* set = nullptr;
    const CellKaryotype* karyotype = nullptr;
    // The set whose point types the marks are of, when not the cell's own: a project read beside the
    // open one has none of its points list's.
    const MeasuringSet* types = nullptr;

    const MeasuringSet& pointTypes() const { return types != nullptr ? *types : *set; }
};

// Heterochromatin, as a mark type beside the user's types 1 to 9.
constexpr int heterochromatinMark = codes::heterochromatinBegins;

// A mark on a chromosome. Positions are signed shares of an arm from the centromere: -1 is the
// tip of the short arm, 0 the centromere, +1 the tip of the long arm.
struct ChromosomeMark {
    int type = 0; // heterochromatinMark or a user type 1 to 9
    double from = 0;
    double to = 0; // from == to for a point
    bool stretch = false;
};

struct IdiogramMarkType {
    int type = 0;
    std::string name;
    Color color = 0;
    bool stretch = false;
    bool drawn = false; // some bar shows it; else only a chromosome left out of the means has it
};

// One bar of the idiogram: a group of homologues over every cell.
struct IdiogramGroup {
    int number = 0;            // the group's number in the analysis, from 1
    int chromosomes = 0;       // measured, over every cell
    double S = 0;              // mean short arm, µm or % of the haploid set
    double L = 0;              // mean long arm
    std::optional<double> sdS; // sample SDs, from two chromosomes on
    std::optional<double> sdL;
    CentromereClass centromereClass = CentromereClass::M;
    std::vector<ChromosomeMark> marks;
    // The types whose counts differ between the group's chromosomes: their marks are those of the
    // chromosome nearest the group's mean length.
    std::vector<int> typesFromNearest;
};

// One karyotype (one row of the figure).
struct IdiogramKaryotype {
    std::string label;
    int cells = 0;
    bool relative = false;
    std::string formula;                     // "2n = 16 = 10m + 6sm", after the classes drawn
    std::vector<IdiogramGroup> groups;       // in drawing order
    std::vector<IdiogramMarkType> markTypes; // those the chromosomes have: heterochromatin, then by number
};

// The marks of one finished chromosome (marking order), along it from the short arm's tip, its
// points and stretches as `types` defines them.
std::vector<ChromosomeMark> chromosomeMarks(const MeasuringSet& set, int chromosome,
                                            const MeasuringSet& types);

// The karyotype of `cells` as bars: each group's arms are the means, and SDs, over every chromosome
// the analyses put in it in every cell; in µm, or with `relative` in % of each cell's haploid set
// length. `order` lists the groups (indices into the analyses' groups) in drawing order; groups it
// does not list follow in rank order. Throws KaryotypeError when there are no cells, no groups, or the cells'
// group counts differ.
IdiogramKaryotype idiogramKaryotype(const std::vector<IdiogramCell>& cells,
                                    const std::vector<std::size_t>& order, bool relative, std::string label);

} // namespace kg
