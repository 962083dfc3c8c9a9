#pragma once

#include "model/homologue_pairing.h"
#include "model/measuring_set.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kg {

// Why a cell or a list of cells cannot be analysed; the text is the user's message.
class KaryotypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Centromere position classes after the arm ratio r = L/S, in the order the karyotype
// formula lists them.
enum class CentromereClass { M, m, sm, st, t, T };

// The class of arms L (the longer) and S: T without a short arm, M for equal arms, else by
// r = L/S up to 1.7, 3 and 7.
CentromereClass centromereClassOf(double L, double S);

// "M", "m", "sm", "st", "t", "T".
std::string_view classText(CentromereClass centromereClass);

// One group of homologues: `ploidy` chromosomes of consecutive ranks (the last group may be
// smaller), or a group of an explicit pairing. Lengths are means over the group in micrometres.
struct HomologueGroup {
    int firstRank = 0; // the best and the worst rank of its chromosomes
    int lastRank = 0;
    std::vector<int> chromosomes; // marking order, in rank order
    std::vector<int> ranks;       // the rank of each of them
    std::optional<double> cost;   // groupCost of its chromosomes; absent for a group of one
    double L = 0;                 // long arm
    double S = 0;                 // short arm
    double C = 0;                 // L + S
    std::optional<double> r;      // L / S; absent when S = 0
    std::optional<double> CI;     // 100 S / C; absent when C = 0
    double RL = 0;                // 100 C / the sum of every group's C
    CentromereClass centromereClass = CentromereClass::M;
};

// The asymmetry indices, in the order of karyotypeIndexDefinitions().
enum class KaryotypeIndex { TF, AsK, Syi, Rec, A1, A2, CVCL, CVCI, AI, A, MCA };
constexpr std::size_t karyotypeIndexCount = 11;

struct KaryotypeIndexDefinition {
    KaryotypeIndex index;
    const char* name;     // "TF", as the JSON key and the sheet's caption
    const char* formula;  // "100 * sum(S) / sum(C)"
    const char* citation; // "Huziwara 1962"
};

const std::array<KaryotypeIndexDefinition, karyotypeIndexCount>& karyotypeIndexDefinitions();

// One index per KaryotypeIndex; absent where it needs more groups than there are or
// would divide by zero.
using KaryotypeIndexValues = std::array<std::optional<double>, karyotypeIndexCount>;

// One cell (one project) analysed.
struct CellKaryotype {
    std::string file;                   // the project file, as given
    std::vector<int> excluded;          // finished chromosomes without a centromere (marking order)
    std::vector<HomologueGroup> groups; // in rank order; a pairing's by mean length (see analyseCell)
    bool paired = false;                // grouped by an explicit pairing, not by consecutive ranks
    std::string remainderNote;          // when the count is not a multiple of the ploidy; else empty
    std::string formula;                // "2n = 12 = 8m + 4sm"
    KaryotypeIndexValues indices;
    std::string stebbins; // "2A"; empty when there are no groups
};

// Micrometres of `pixels` on this set's image: pixels * 10000 / (ImageResolution * Magnification).
// Throws KaryotypeError when the set lacks either value.
double micrometres(const MeasuringSet& set, double pixels);

// How the chromosomes of a cell are grouped, and what the groups' costs compare.
struct CellGrouping {
    std::optional<HomologuePairing> pairing;     // consecutive ranks, `ploidy` at a time, when absent
    std::map<int, std::vector<double>> profiles; // intensity along the axis, by chromosome number
};

// Throws KaryotypeError when the set lacks its magnification or its image resolution (the
// message says which), when ploidy < 1 or when the pairing does not fit the set (see
// pairingMismatch; fingerprints are not checked here). A pairing's groups are numbered by
// their mean length, longest first, ties by their best rank, as consecutive ranks are; the
// ploidy then only tells which groups the remainder note names.
CellKaryotype analyseCell(const MeasuringSet& set, const std::string& file, int ploidy,
                          const CellGrouping& grouping = {});

// Mean and sample standard deviation (n - 1); each absent when it cannot be computed.
struct MeanSd {
    std::optional<double> mean;
    std::optional<double> sd;
};
MeanSd meanSd(const std::vector<double>& values);

struct GroupAcrossCells {
    MeanSd C, RL, r, CI;
};

struct CellsSummary {
    std::vector<GroupAcrossCells> groups;
    std::array<MeanSd, karyotypeIndexCount> indices;
};

// Per group across the cells and per index across the cells. Throws KaryotypeError naming
// the cells when their group counts differ.
CellsSummary summariseCells(const std::vector<CellKaryotype>& cells);

} // namespace kg
