#pragma once

#include "model/measuring_set.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kg {

// Groups of homologues, each a list of chromosome numbers.
using HomologuePairing = std::vector<std::vector<int>>;

// What a chromosome's place in the karyotype depends on (its arms and whether its centromere
// is marked), condensed to 32 bits: a remeasured chromosome gets another one.
std::uint32_t measurementFingerprint(const ChromosomeRecord& record);

// The fingerprint of every chromosome a pairing of the set holds, by number.
std::map<int, std::uint32_t> measurementFingerprints(const MeasuringSet& set);

// A pairing as it is kept: the groups and the measurements they were made on. Without
// fingerprints (a file written by hand) a remeasured chromosome goes unnoticed.
struct SavedPairing {
    HomologuePairing groups;
    std::map<int, std::uint32_t> fingerprints;
};

// Why the pairing does not fit the set, in the user's words; empty when it does. It fits
// when every finished chromosome with a centromere is in exactly one group, nothing else
// is, and none of them is measured otherwise than the fingerprints say.
std::string pairingMismatch(const MeasuringSet& set, const SavedPairing& pairing);

// The finished chromosomes with a centromere in rank order (the set's own when it is ranked,
// else worked out without changing the set): those a karyotype groups.
std::vector<int> rankedWithCentromere(const MeasuringSet& set);

// Those chromosomes in consecutive ranks, `ploidy` at a time (at least 1).
HomologuePairing consecutiveRanks(const MeasuringSet& set, int ploidy);

} // namespace kg
