#pragma once

#include "model/measuring_set.h"

#include <array>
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
// smaller). Lengths are means over the group in micrometres.
struct HomologueGroup {
    int firstRank = 0;
    int lastRank = 0;
    std::vector<int> chromosomes; // marking order, in rank order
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
    std::vector<HomologueGroup> groups; // in rank order
    std::string remainderNote;          // when the count is not a multiple of the ploidy; else empty
    std::string formula;                // "2n = 12 = 8m + 4sm"
    KaryotypeIndexValues indices;
    std::string stebbins; // "2A"; empty when there are no groups
};

// Micrometres of `pixels` on this set's image: pixels * 10000 / (ImageResolution * Magnification).
// Throws KaryotypeError when the set lacks either value.
double micrometres(const MeasuringSet& set, double pixels);

// Throws KaryotypeError when the set lacks its magnification or its image resolution (the
// message says which) or when ploidy < 1.
CellKaryotype analyseCell(const MeasuringSet& set, const std::string& file, int ploidy);

// Mean and sample standard deviation (n - 1); each absent when it cannot be computed.
struct MeanSd {
    std::optional<double> mean;
    std::optional<double> sd;
};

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
