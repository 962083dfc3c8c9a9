// Measures the suggested homologue pairing on generated spreads whose truth knows the
// homologues: each spread's chromosomes are traced along their true axes as a careful user
// clicks them, then paired by consecutive ranks and by the suggestion: on length and CI,
// then with band profiles as well, once those the program takes from the drawn image along the
// traces and once the drawn bands themselves (what a perfect profile would give). Prints the share of true
// pairs each gets right.

#include "commands/band_profiles.h"
#include "model/axis_replay.h"
#include "model/completion.h"
#include "model/homologue_matching.h"
#include "model/homologue_pairing.h"
#include "model/unattended_measuring.h"
#include "spread_drawing.h"
#include "spread_generation.h"

#include <QImage>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <set>
#include <string>

namespace {

using namespace kg;
using spread::GeneratedSpread;
using spread::TrueChromosome;

struct Traced {
    MeasuringSet set;
    std::map<int, std::size_t> truthOf; // chromosome number -> index in the truth
};

Traced traceTruth(const GeneratedSpread& spread)
{
    UnattendedMeasuring measuring;
    measuring.prefs.AutoScroll = false;
    MeasuringSet& set = measuring.set;
    installBuiltInPointTypes(set);
    set.Magnification = 1000;
    set.ImageResolution = 100;
    set.ChromosomeDone = true;
    prepareChromosome(measuring.ctx);
    Traced traced;
    for (std::size_t i = 0; i < spread.chromosomes.size() && !set.SetFull; ++i) {
        std::vector<PointF> axis;
        for (const spread::AxisPoint p : spread.chromosomes[i].axis)
            axis.push_back({p.x, p.y});
        const int before = set.finishedChromosomes();
        traceAxisClicks(measuring.ctx, axisClicks(axis, spread.chromosomes[i].centromereAt));
        if (set.finishedChromosomes() > before)
            traced.truthOf[set.finishedChromosomes()] = i;
    }
    traced.set = set;
    return traced;
}

// The drawn band levels a pixel apart along the axis, from the short arm's tip.
std::vector<double> trueProfile(const TrueChromosome& c)
{
    std::vector<double> profile;
    for (double at = 0.5; at < c.length; at += 1) {
        double level = 0;
        for (const spread::ArcBand& band : c.bands)
            if (at >= band.from && at < band.to)
                level = band.level;
        profile.push_back(level);
    }
    if (c.centromereAt > c.length / 2)
        std::reverse(profile.begin(), profile.end());
    return profile;
}

struct Score {
    int pairs = 0;
    int right = 0;
    void add(const Score& other)
    {
        pairs += other.pairs;
        right += other.right;
    }
    double share() const { return pairs > 0 ? 100.0 * right / pairs : 0; }
};

Score scored(const HomologuePairing& groups, const Traced& traced, const GeneratedSpread& spread)
{
    std::set<std::pair<std::size_t, std::size_t>> truePairs;
    std::map<std::size_t, int> numberOf;
    for (const auto& [number, index] : traced.truthOf)
        numberOf[index] = number;
    for (const auto& [number, index] : traced.truthOf) {
        const int homologue = spread.chromosomes[index].homologue;
        if (homologue >= 0 && numberOf.contains(static_cast<std::size_t>(homologue)))
            truePairs.insert(std::minmax(index, static_cast<std::size_t>(homologue)));
    }
    Score score;
    score.pairs = static_cast<int>(truePairs.size());
    for (const std::vector<int>& group : groups)
        if (group.size() == 2 &&
            truePairs.contains(std::minmax(traced.truthOf.at(group[0]), traced.truthOf.at(group[1]))))
            ++score.right;
    return score;
}

HomologuePairing groupsOf(const std::vector<SuggestedGroup>& suggested)
{
    HomologuePairing groups;
    for (const SuggestedGroup& g : suggested)
        groups.push_back(g.chromosomes);
    return groups;
}

} // namespace

int main(int argc, char* argv[])
{
    unsigned long long first = 0;
    unsigned long long count = 18;
    std::string condition;
    PairingCostScales scales;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--seed")
            first = std::stoull(argv[i + 1]);
        else if (option == "--count")
            count = std::stoull(argv[i + 1]);
        else if (option == "--condition")
            condition = argv[i + 1];
        else if (option == "--length-scale")
            scales.relativeLength = std::stod(argv[i + 1]);
        else if (option == "--ci-scale")
            scales.centromericIndex = std::stod(argv[i + 1]);
        else if (option == "--profile-scale")
            scales.profile = std::stod(argv[i + 1]);
        else {
            std::fprintf(stderr,
                         "usage: score_pairing [--seed N] [--count K] [--condition NAME] [--length-scale X]\n"
                         "                     [--ci-scale X] [--profile-scale X]\n");
            return 2;
        }
    }
    try {
        std::printf(
            "seed  condition     pairs  ranks %%  length+CI %%  +image profiles %%  +true bands %%\n");
        Score ranks, suggestion, sampled, profiled;
        for (unsigned long long seed = first; seed < first + count; ++seed) {
            const GeneratedSpread spread = spread::generateSpread(seed, condition, {true});
            const Traced traced = traceTruth(spread);
            const std::map<int, std::vector<double>> fromImage = bandProfiles(drawSpread(spread), traced.set);
            std::map<int, std::vector<double>> profiles;
            for (const auto& [number, index] : traced.truthOf)
                profiles[number] = trueProfile(spread.chromosomes[index]);
            const Score r = scored(consecutiveRanks(traced.set, 2), traced, spread);
            const Score s =
                scored(groupsOf(suggestPairing(pairingCandidates(traced.set), 2, scales)), traced, spread);
            const Score i =
                scored(groupsOf(suggestPairing(pairingCandidates(traced.set, fromImage), 2, scales)), traced,
                       spread);
            const Score p = scored(
                groupsOf(suggestPairing(pairingCandidates(traced.set, profiles), 2, scales)), traced, spread);
            std::printf("%4llu  %-12s  %5d  %7.1f  %11.1f  %17.1f  %13.1f\n", seed, spread.condition.c_str(),
                        r.pairs, r.share(), s.share(), i.share(), p.share());
            ranks.add(r);
            suggestion.add(s);
            sampled.add(i);
            profiled.add(p);
        }
        std::printf("all                 %5d  %7.1f  %11.1f  %17.1f  %13.1f\n", ranks.pairs, ranks.share(),
                    suggestion.share(), sampled.share(), profiled.share());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "score_pairing: %s\n", failure.what());
        return 1;
    }
    return 0;
}
