#include "model/homologue_pairing.h"

#include "model/ranking.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <set>

namespace kg {

namespace {

bool hasCentromere(const MeasuringSet& set, int number)
{
    return set.Chromosomes[static_cast<std::size_t>(number)].CentromereMarked == 1;
}

void fnv(std::uint32_t& hash, std::uint32_t word)
{
    for (int byte = 0; byte < 4; ++byte) {
        hash ^= (word >> (8 * byte)) & 0xFFu;
        hash *= 16777619u;
    }
}

} // namespace

std::uint32_t measurementFingerprint(const ChromosomeRecord& record)
{
    std::uint32_t hash = 2166136261u;
    for (const float value : {record.ShortEu, record.ShortHet, record.LongEu, record.LongHet})
        fnv(hash, std::bit_cast<std::uint32_t>(value));
    fnv(hash, record.CentromereMarked);
    return hash;
}

std::map<int, std::uint32_t> measurementFingerprints(const MeasuringSet& set)
{
    std::map<int, std::uint32_t> fingerprints;
    for (int number = 1; number <= set.finishedChromosomes(); ++number)
        if (hasCentromere(set, number))
            fingerprints[number] = measurementFingerprint(set.Chromosomes[static_cast<std::size_t>(number)]);
    return fingerprints;
}

std::string pairingMismatch(const MeasuringSet& set, const SavedPairing& pairing)
{
    const int finished = set.finishedChromosomes();
    std::set<int> seen;
    for (const std::vector<int>& group : pairing.groups) {
        for (const int number : group) {
            const std::string chromosome = "chromosome " + std::to_string(number);
            if (number < 1 || number > finished)
                return chromosome + " is not in the project (removed?)";
            if (!hasCentromere(set, number))
                return chromosome + " has no centromere, so it belongs to no group";
            if (!seen.insert(number).second)
                return chromosome + " is in the pairing twice";
        }
    }
    for (const int number : rankedWithCentromere(set))
        if (!seen.contains(number))
            return "chromosome " + std::to_string(number) + " is in no group (added since?)";
    for (const auto& [number, fingerprint] : pairing.fingerprints) {
        if (number < 1 || number > finished || !hasCentromere(set, number) ||
            measurementFingerprint(set.Chromosomes[static_cast<std::size_t>(number)]) != fingerprint)
            return "chromosome " + std::to_string(number) + " was measured anew since the pairing was made";
    }
    return {};
}

std::vector<int> rankedWithCentromere(const MeasuringSet& set)
{
    const RankOrderTable order = set.Ranked ? set.RankOrder : rankOrderOf(set);
    std::vector<int> ranked;
    for (int rank = 1; rank <= set.finishedChromosomes(); ++rank) {
        const int number = order[static_cast<std::size_t>(rank)];
        if (number >= 1 && number <= set.finishedChromosomes() && hasCentromere(set, number))
            ranked.push_back(number);
    }
    return ranked;
}

HomologuePairing consecutiveRanks(const MeasuringSet& set, int ploidy)
{
    const std::vector<int> ranked = rankedWithCentromere(set);
    const std::size_t size = static_cast<std::size_t>(std::max(ploidy, 1));
    HomologuePairing groups;
    for (std::size_t first = 0; first < ranked.size(); first += size)
        groups.emplace_back(ranked.begin() + static_cast<std::ptrdiff_t>(first),
                            ranked.begin() +
                                static_cast<std::ptrdiff_t>(std::min(first + size, ranked.size())));
    return groups;
}

} // namespace kg
