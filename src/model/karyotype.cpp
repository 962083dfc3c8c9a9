#include "model/karyotype.h"

#include "model/homologue_matching.h"
#include "model/micrometre_scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>

namespace kg {

namespace {

constexpr std::size_t slot(KaryotypeIndex index)
{
    return static_cast<std::size_t>(index);
}

void requireScale(const MeasuringSet& set)
{
    if (const std::string missing = missingMicrometreScale(set); !missing.empty())
        throw KaryotypeError(missing);
}

std::optional<double> quotient(double numerator, double denominator)
{
    if (denominator == 0)
        return std::nullopt;
    const double value = numerator / denominator;
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Sample standard deviation (n - 1); needs two values.
std::optional<double> sampleSd(const std::vector<double>& values)
{
    if (values.size() < 2)
        return std::nullopt;
    const double m = mean(values);
    double squares = 0;
    for (const double v : values)
        squares += (v - m) * (v - m);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// A group's arm means in pixels. Every ratio below is taken from these rather than from
// micrometres: the scale cancels, and a conversion's rounding cannot push an arm ratio of
// exactly 1.7, 3 or 7 across a class boundary.
struct GroupArms {
    double L = 0;
    double S = 0;
    double C() const { return L + S; }
};

std::string chromosomesText(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " chromosome" : " chromosomes");
}

std::string formulaText(int diploidNumber, const std::vector<HomologueGroup>& groups)
{
    std::string text = "2n = " + std::to_string(diploidNumber);
    std::array<std::size_t, 6> perClass{};
    for (const HomologueGroup& g : groups)
        perClass[static_cast<std::size_t>(g.centromereClass)] += g.chromosomes.size();
    std::string terms;
    for (std::size_t c = 0; c < perClass.size(); ++c) {
        if (perClass[c] == 0)
            continue;
        if (!terms.empty())
            terms += " + ";
        terms += std::to_string(perClass[c]) + std::string(classText(static_cast<CentromereClass>(c)));
    }
    if (!terms.empty())
        text += " = " + terms;
    return text;
}

// Stebbins (1971): the digit from the share of groups with r > 2 (a group without a short arm
// counts as one), the letter from longest / shortest group.
std::string stebbinsClass(const std::vector<GroupArms>& arms)
{
    if (arms.empty())
        return {};
    std::size_t asymmetric = 0;
    double longest = 0;
    double shortest = arms.front().C();
    for (const GroupArms& g : arms) {
        if (g.S == 0 || g.L / g.S > 2)
            ++asymmetric;
        longest = std::max(longest, g.C());
        shortest = std::min(shortest, g.C());
    }
    const std::size_t groups = arms.size();
    char digit = '4';
    if (asymmetric == 0)
        digit = '1';
    else if (2 * asymmetric <= groups)
        digit = '2';
    else if (asymmetric < groups)
        digit = '3';
    // Compared without dividing, so a zero-length shortest group reads as the widest spread.
    char letter = 'C';
    if (longest == shortest || longest < 2 * shortest)
        letter = 'A';
    else if (longest <= 4 * shortest)
        letter = 'B';
    return std::string{digit, letter};
}

KaryotypeIndexValues indicesOf(const std::vector<GroupArms>& arms, const std::vector<HomologueGroup>& groups)
{
    KaryotypeIndexValues values;
    if (arms.empty())
        return values;
    const double G = static_cast<double>(arms.size());
    double sumL = 0;
    double sumS = 0;
    double sumC = 0;
    std::vector<double> lengths;
    for (const GroupArms& g : arms) {
        sumL += g.L;
        sumS += g.S;
        sumC += g.C();
        lengths.push_back(g.C());
    }

    // Huziwara 1962 and Arano 1963: the short and the long arms' share of the whole length.
    if (const auto tf = quotient(sumS, sumC))
        values[slot(KaryotypeIndex::TF)] = 100 * *tf;
    if (const auto ask = quotient(sumL, sumC))
        values[slot(KaryotypeIndex::AsK)] = 100 * *ask;

    // Greilhuber & Speta 1976: Syi compares the mean arms; Rec averages each group's length
    // relative to the longest, the longest group itself left out.
    if (const auto syi = quotient(sumS / G, sumL / G))
        values[slot(KaryotypeIndex::Syi)] = 100 * *syi;
    if (arms.size() >= 2) {
        const auto longest = std::max_element(lengths.begin(), lengths.end());
        if (*longest > 0) {
            double sum = 0;
            for (auto it = lengths.begin(); it != lengths.end(); ++it)
                if (it != longest)
                    sum += *it / *longest;
            values[slot(KaryotypeIndex::Rec)] = 100 * sum / (G - 1);
        }
    }

    // Romero Zarco 1986: A1 from the arm ratios S/L, A2 the variation of the lengths.
    bool everyLongArm = true;
    double sumShortByLong = 0;
    for (const GroupArms& g : arms) {
        everyLongArm = everyLongArm && g.L != 0;
        if (g.L != 0)
            sumShortByLong += g.S / g.L;
    }
    if (everyLongArm)
        values[slot(KaryotypeIndex::A1)] = 1 - sumShortByLong / G;
    if (const auto sd = sampleSd(lengths)) {
        if (const auto a2 = quotient(*sd, mean(lengths))) {
            values[slot(KaryotypeIndex::A2)] = *a2;
            values[slot(KaryotypeIndex::CVCL)] = 100 * *a2; // Paszko 2006
        }
    }

    // Paszko 2006: the variation of the centromeric indices, and AI from both variations.
    std::vector<double> centromericIndices;
    for (const HomologueGroup& g : groups)
        if (g.CI)
            centromericIndices.push_back(*g.CI);
    if (centromericIndices.size() == groups.size()) {
        if (const auto sd = sampleSd(centromericIndices))
            if (const auto cv = quotient(*sd, mean(centromericIndices)))
                values[slot(KaryotypeIndex::CVCI)] = 100 * *cv;
    }
    const auto& cvcl = values[slot(KaryotypeIndex::CVCL)];
    const auto& cvci = values[slot(KaryotypeIndex::CVCI)];
    if (cvcl && cvci)
        values[slot(KaryotypeIndex::AI)] = *cvcl * *cvci / 100;

    // Watanabe et al. 1999: the mean of (L - S) / (L + S); Peruzzi & Eroglu 2013 take it
    // in percent as MCA.
    bool everyLength = true;
    double sumAsymmetry = 0;
    for (const GroupArms& g : arms) {
        everyLength = everyLength && g.C() != 0;
        if (g.C() != 0)
            sumAsymmetry += (g.L - g.S) / g.C();
    }
    if (everyLength) {
        values[slot(KaryotypeIndex::A)] = sumAsymmetry / G;
        values[slot(KaryotypeIndex::MCA)] = 100 * sumAsymmetry / G;
    }
    return values;
}

// A group's chromosomes in rank order, with their ranks among those with a centromere.
struct RankedMembers {
    std::vector<int> chromosomes;
    std::vector<int> ranks;
};

std::vector<RankedMembers> rankedGroups(const HomologuePairing& pairing, const std::vector<int>& ranked)
{
    std::map<int, int> rankOf;
    for (std::size_t i = 0; i < ranked.size(); ++i)
        rankOf[ranked[i]] = static_cast<int>(i) + 1;
    std::vector<RankedMembers> groups;
    for (const std::vector<int>& members : pairing) {
        if (members.empty())
            continue;
        std::vector<int> ranks;
        for (const int number : members)
            ranks.push_back(rankOf.at(number));
        std::sort(ranks.begin(), ranks.end());
        RankedMembers group;
        group.ranks = ranks;
        for (const int rank : ranks)
            group.chromosomes.push_back(ranked[static_cast<std::size_t>(rank - 1)]);
        groups.push_back(std::move(group));
    }
    return groups;
}

std::string sizeNote(const std::vector<HomologueGroup>& groups, int ploidy, bool paired)
{
    const std::size_t size = static_cast<std::size_t>(ploidy);
    if (!paired) {
        if (groups.empty() || groups.back().chromosomes.size() == size)
            return {};
        return "The last group has " + chromosomesText(groups.back().chromosomes.size()) + ", not " +
               std::to_string(ploidy) + ".";
    }
    std::string text;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].chromosomes.size() == size)
            continue;
        text += (text.empty() ? "Group " : ", group ") + std::to_string(g + 1) + " has " +
                chromosomesText(groups[g].chromosomes.size());
    }
    return text.empty() ? text : text + ", not " + std::to_string(ploidy) + ".";
}

} // namespace

MeanSd meanSd(const std::vector<double>& values)
{
    MeanSd result;
    if (!values.empty())
        result.mean = mean(values);
    result.sd = sampleSd(values);
    return result;
}

std::string_view classText(CentromereClass centromereClass)
{
    switch (centromereClass) {
    case CentromereClass::M:
        return "M";
    case CentromereClass::m:
        return "m";
    case CentromereClass::sm:
        return "sm";
    case CentromereClass::st:
        return "st";
    case CentromereClass::t:
        return "t";
    case CentromereClass::T:
        return "T";
    }
    return "";
}

CentromereClass centromereClassOf(double L, double S)
{
    if (S == 0)
        return CentromereClass::T;
    if (S == L)
        return CentromereClass::M;
    const double ratio = L / S;
    if (ratio <= 1.7)
        return CentromereClass::m;
    if (ratio <= 3)
        return CentromereClass::sm;
    if (ratio <= 7)
        return CentromereClass::st;
    return CentromereClass::t;
}

const std::array<KaryotypeIndexDefinition, karyotypeIndexCount>& karyotypeIndexDefinitions()
{
    static const std::array<KaryotypeIndexDefinition, karyotypeIndexCount> definitions{{
        {KaryotypeIndex::TF, "TF", "100 * sum(S) / sum(C)", "Huziwara 1962"},
        {KaryotypeIndex::AsK, "AsK", "100 * sum(L) / sum(C)", "Arano 1963"},
        {KaryotypeIndex::Syi, "Syi", "100 * mean(S) / mean(L)", "Greilhuber & Speta 1976"},
        {KaryotypeIndex::Rec, "Rec", "100 * sum(C / max(C)) / (G - 1), the longest group left out",
         "Greilhuber & Speta 1976"},
        {KaryotypeIndex::A1, "A1", "1 - sum(S / L) / G", "Romero Zarco 1986"},
        {KaryotypeIndex::A2, "A2", "sd(C) / mean(C)", "Romero Zarco 1986"},
        {KaryotypeIndex::CVCL, "CVCL", "100 * sd(C) / mean(C)", "Paszko 2006"},
        {KaryotypeIndex::CVCI, "CVCI", "100 * sd(CI) / mean(CI)", "Paszko 2006"},
        {KaryotypeIndex::AI, "AI", "CVCL * CVCI / 100", "Paszko 2006"},
        {KaryotypeIndex::A, "A", "sum((L - S) / (L + S)) / G", "Watanabe et al. 1999"},
        {KaryotypeIndex::MCA, "MCA", "100 * sum((L - S) / (L + S)) / G", "Peruzzi & Ero\xC4\x9Flu 2013"},
    }};
    return definitions;
}

double micrometres(const MeasuringSet& set, double pixels)
{
    requireScale(set);
    return pixels * 10000.0 /
           (static_cast<double>(set.ImageResolution) * static_cast<double>(set.Magnification));
}

CellKaryotype analyseCell(const MeasuringSet& set, const std::string& file, int ploidy,
                          const CellGrouping& grouping)
{
    requireScale(set);
    if (ploidy < 1)
        throw KaryotypeError("The ploidy must be at least 1.");

    CellKaryotype cell;
    cell.file = file;
    cell.paired = grouping.pairing.has_value();

    // Only chromosomes with a centromere have arms; the others are listed and left out.
    for (int i = 1; i <= set.finishedChromosomes(); ++i)
        if (set.Chromosomes[static_cast<std::size_t>(i)].CentromereMarked != 1)
            cell.excluded.push_back(i);
    const std::vector<int> ranked = rankedWithCentromere(set);
    if (grouping.pairing)
        if (const std::string mismatch = pairingMismatch(set, {*grouping.pairing, {}}); !mismatch.empty())
            throw KaryotypeError("The pairing does not fit the cell: " + mismatch + ".");
    std::vector<RankedMembers> members =
        rankedGroups(grouping.pairing ? *grouping.pairing : consecutiveRanks(set, ploidy), ranked);

    const std::vector<PairingCandidate> candidates = pairingCandidates(set, grouping.profiles);
    std::map<int, const PairingCandidate*> candidateOf;
    for (const PairingCandidate& c : candidates)
        candidateOf[c.chromosome] = &c;

    std::vector<GroupArms> arms;
    for (const RankedMembers& group : members) {
        GroupArms means;
        for (const int number : group.chromosomes) {
            const ChromosomeRecord& record = set.Chromosomes[static_cast<std::size_t>(number)];
            // Completion files the longer arm as the long one, but a remeasured or foreign
            // record need not agree: L is the longer and S the shorter of the two arms.
            const double longArm = static_cast<double>(record.LongEu) + record.LongHet;
            const double shortArm = static_cast<double>(record.ShortEu) + record.ShortHet;
            means.L += std::max(longArm, shortArm);
            means.S += std::min(longArm, shortArm);
        }
        const double count = static_cast<double>(group.chromosomes.size());
        means.L /= count;
        means.S /= count;
        arms.push_back(means);
    }
    // Consecutive ranks are in rank order already; a pairing's groups are put so.
    std::vector<std::size_t> order(members.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (grouping.pairing)
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return arms[a].C() != arms[b].C() ? arms[a].C() > arms[b].C()
                                              : members[a].ranks.front() < members[b].ranks.front();
        });

    std::vector<GroupArms> orderedArms;
    for (const std::size_t g : order) {
        const GroupArms& means = arms[g];
        HomologueGroup group;
        group.chromosomes = members[g].chromosomes;
        group.ranks = members[g].ranks;
        group.firstRank = group.ranks.front();
        group.lastRank = group.ranks.back();
        std::vector<const PairingCandidate*> pairingMembers;
        for (const int number : group.chromosomes)
            pairingMembers.push_back(candidateOf.at(number));
        group.cost = groupCost(pairingMembers);
        if (means.S != 0)
            group.r = means.L / means.S;
        if (means.C() != 0)
            group.CI = 100 * means.S / means.C();
        group.centromereClass = centromereClassOf(means.L, means.S);
        group.L = micrometres(set, means.L);
        group.S = micrometres(set, means.S);
        group.C = micrometres(set, means.C());
        cell.groups.push_back(group);
        orderedArms.push_back(means);
    }
    cell.remainderNote = sizeNote(cell.groups, ploidy, cell.paired);

    double total = 0;
    for (const GroupArms& g : orderedArms)
        total += g.C();
    for (std::size_t g = 0; g < orderedArms.size(); ++g)
        cell.groups[g].RL = total > 0 ? 100 * orderedArms[g].C() / total : 0;

    cell.formula = formulaText(static_cast<int>(ranked.size()), cell.groups);
    cell.indices = indicesOf(orderedArms, cell.groups);
    cell.stebbins = stebbinsClass(orderedArms);
    return cell;
}

CellsSummary summariseCells(const std::vector<CellKaryotype>& cells)
{
    CellsSummary summary;
    if (cells.empty())
        return summary;

    const std::size_t groupCount = cells.front().groups.size();
    const bool same = std::all_of(cells.begin(), cells.end(), [groupCount](const CellKaryotype& c) {
        return c.groups.size() == groupCount;
    });
    if (!same) {
        std::string text = "The cells have different numbers of groups: ";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += ", ";
            text += cells[i].file + " has " + std::to_string(cells[i].groups.size());
        }
        throw KaryotypeError(text + ".");
    }

    // Absent values (r without a short arm, an index without enough groups) are skipped.
    auto across = [&cells](auto value) {
        std::vector<double> values;
        for (const CellKaryotype& cell : cells)
            if (const std::optional<double> v = value(cell))
                values.push_back(*v);
        return meanSd(values);
    };
    for (std::size_t g = 0; g < groupCount; ++g) {
        GroupAcrossCells group;
        group.C = across([g](const CellKaryotype& c) { return std::optional<double>(c.groups[g].C); });
        group.RL = across([g](const CellKaryotype& c) { return std::optional<double>(c.groups[g].RL); });
        group.r = across([g](const CellKaryotype& c) { return c.groups[g].r; });
        group.CI = across([g](const CellKaryotype& c) { return c.groups[g].CI; });
        summary.groups.push_back(group);
    }
    for (std::size_t i = 0; i < karyotypeIndexCount; ++i)
        summary.indices[i] = across([i](const CellKaryotype& c) { return c.indices[i]; });
    return summary;
}

} // namespace kg
