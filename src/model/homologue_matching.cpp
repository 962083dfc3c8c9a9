#include "model/homologue_matching.h"

#include "model/assignment.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

namespace kg {

namespace {

// Far above any allowed cost, yet finite, so the assignment's arithmetic stays exact enough.
constexpr double forbidden = 1e12;
// The matching's search stops here and keeps the best it found; real cells need a handful.
constexpr long searchNodeLimit = 5000;
constexpr double orientationDoubtfulCI = 45;

double square(double value)
{
    return value * value;
}

std::vector<double> resampled(const std::vector<double>& profile, std::size_t count)
{
    std::vector<double> samples(count);
    const double step = static_cast<double>(profile.size() - 1) / static_cast<double>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = step * static_cast<double>(i);
        const std::size_t below = std::min(static_cast<std::size_t>(at), profile.size() - 2);
        const double t = at - static_cast<double>(below);
        samples[i] = profile[below] * (1 - t) + profile[below + 1] * t;
    }
    return samples;
}

std::optional<double> correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    const double n = static_cast<double>(a.size());
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / n;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - meanA) * (b[i] - meanB);
        aa += square(a[i] - meanA);
        bb += square(b[i] - meanB);
    }
    if (aa <= 0 || bb <= 0)
        return std::nullopt;
    return ab / std::sqrt(aa * bb);
}

// The correlation of two profiles, in the better orientation when the short arm is in doubt.
std::optional<double> profileCorrelation(const PairingCandidate& a, const PairingCandidate& b)
{
    const std::size_t count = std::min(a.profile.size(), b.profile.size());
    if (count < 2)
        return std::nullopt;
    const std::vector<double> first = resampled(a.profile, count);
    std::vector<double> second = resampled(b.profile, count);
    std::optional<double> rho = correlation(first, second);
    const auto doubtful = [](const PairingCandidate& c) { return !c.CI || *c.CI >= orientationDoubtfulCI; };
    if (doubtful(a) || doubtful(b)) {
        std::reverse(second.begin(), second.end());
        if (const std::optional<double> reversed = correlation(first, second);
            reversed && (!rho || *reversed > *rho))
            rho = reversed;
    }
    return rho;
}

// Longest first, ties by number, so equal inputs give equal outputs.
bool longerFirst(const PairingCandidate* a, const PairingCandidate* b)
{
    return a->length != b->length ? a->length > b->length : a->chromosome < b->chromosome;
}

double meanLength(const std::vector<const PairingCandidate*>& members)
{
    double sum = 0;
    for (const PairingCandidate* c : members)
        sum += c->length;
    return sum / static_cast<double>(members.size());
}

std::vector<SuggestedGroup> ordered(std::vector<std::vector<const PairingCandidate*>> groups,
                                    const PairingCostScales& scales)
{
    for (auto& group : groups)
        std::sort(group.begin(), group.end(), longerFirst);
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        const double la = meanLength(a), lb = meanLength(b);
        return la != lb ? la > lb : longerFirst(a.front(), b.front());
    });
    std::vector<SuggestedGroup> result;
    for (const auto& group : groups) {
        SuggestedGroup suggested;
        for (const PairingCandidate* c : group)
            suggested.chromosomes.push_back(c->chromosome);
        suggested.cost = groupCost(group, scales);
        result.push_back(std::move(suggested));
    }
    return result;
}

// Minimum-cost perfect matching on an even number of vertices. The assignment of the cost
// matrix to itself (no vertex to itself) is a cycle cover costing at most twice the best
// matching, so half of it bounds every matching from below; when its cycles are all even,
// the cheaper alternate edges of each cycle reach that bound and are the optimum. An odd
// cycle is branched on: one of its edges is either in the matching or forbidden.
class MatchingSearch {
public:
    explicit MatchingSearch(std::vector<std::vector<double>> cost) : m_cost(std::move(cost)) {}

    std::vector<std::pair<int, int>> run()
    {
        std::vector<int> all(m_cost.size());
        std::iota(all.begin(), all.end(), 0);
        search(all);
        return m_best;
    }

private:
    void search(const std::vector<int>& active)
    {
        if (++m_nodes > searchNodeLimit && !m_best.empty())
            return;
        if (active.empty()) {
            keep(m_forced, m_forcedCost);
            return;
        }
        const std::size_t k = active.size();
        std::vector<std::vector<double>> sub(k, std::vector<double>(k));
        for (std::size_t i = 0; i < k; ++i)
            for (std::size_t j = 0; j < k; ++j)
                sub[i][j] = i == j ? forbidden : m_cost[active[i]][active[j]];
        const std::vector<int> next = minimumCostAssignment(sub);
        double total = 0;
        for (std::size_t i = 0; i < k; ++i)
            total += sub[i][static_cast<std::size_t>(next[i])];
        if (total >= forbidden)
            return;
        if (!m_best.empty() && m_forcedCost + total / 2 >= m_bestCost - 1e-12 * (1 + std::abs(m_bestCost)))
            return;

        std::vector<std::vector<int>> cycles;
        std::vector<bool> seen(k, false);
        for (std::size_t start = 0; start < k; ++start) {
            if (seen[start])
                continue;
            std::vector<int> cycle;
            for (std::size_t i = start; !seen[i]; i = static_cast<std::size_t>(next[i])) {
                seen[i] = true;
                cycle.push_back(active[i]);
            }
            cycles.push_back(std::move(cycle));
        }
        const auto odd =
            std::find_if(cycles.begin(), cycles.end(), [](const auto& c) { return c.size() % 2; });
        if (odd == cycles.end()) {
            std::vector<std::pair<int, int>> pairs = m_forced;
            double cost = m_forcedCost;
            for (const std::vector<int>& cycle : cycles)
                cost += cheaperHalf(cycle, pairs);
            keep(pairs, cost);
            return;
        }
        // The cheapest edge of the odd cycle is the likeliest to belong to the optimum.
        std::size_t at = 0;
        for (std::size_t i = 1; i < odd->size(); ++i)
            if (edge(*odd, i) < edge(*odd, at))
                at = i;
        const int a = (*odd)[at];
        const int b = (*odd)[(at + 1) % odd->size()];
        const std::size_t ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);

        std::vector<int> rest;
        for (const int v : active)
            if (v != a && v != b)
                rest.push_back(v);
        m_forced.emplace_back(a, b);
        m_forcedCost += m_cost[ua][ub];
        search(rest);
        m_forcedCost -= m_cost[ua][ub];
        m_forced.pop_back();

        const double kept = m_cost[ua][ub];
        m_cost[ua][ub] = m_cost[ub][ua] = forbidden;
        search(active);
        m_cost[ua][ub] = m_cost[ub][ua] = kept;
    }

    double edge(const std::vector<int>& cycle, std::size_t i) const
    {
        return m_cost[static_cast<std::size_t>(cycle[i])]
                     [static_cast<std::size_t>(cycle[(i + 1) % cycle.size()])];
    }

    double cheaperHalf(const std::vector<int>& cycle, std::vector<std::pair<int, int>>& pairs) const
    {
        double even = 0, odd = 0;
        for (std::size_t i = 0; i < cycle.size(); ++i)
            (i % 2 == 0 ? even : odd) += edge(cycle, i);
        const std::size_t first = even <= odd ? 0 : 1;
        for (std::size_t i = first; i < cycle.size(); i += 2)
            pairs.emplace_back(cycle[i], cycle[(i + 1) % cycle.size()]);
        return std::min(even, odd);
    }

    void keep(const std::vector<std::pair<int, int>>& pairs, double cost)
    {
        if (m_best.empty() || cost < m_bestCost) {
            m_best = pairs;
            m_bestCost = cost;
        }
    }

    std::vector<std::vector<double>> m_cost;
    std::vector<std::pair<int, int>> m_forced;
    double m_forcedCost = 0;
    std::vector<std::pair<int, int>> m_best;
    double m_bestCost = 0;
    long m_nodes = 0;
};

std::vector<std::vector<const PairingCandidate*>>
matchedPairs(const std::vector<const PairingCandidate*>& sorted, const PairingCostScales& scales)
{
    // With an odd count a stand-in that costs nothing beside anyone takes the one left over.
    const std::size_t n = sorted.size();
    const std::size_t size = n + n % 2;
    std::vector<std::vector<double>> cost(size, std::vector<double>(size, 0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            cost[i][j] = cost[j][i] = pairingCost(*sorted[i], *sorted[j], scales);
    std::vector<std::vector<const PairingCandidate*>> groups;
    for (const auto& [a, b] : MatchingSearch(std::move(cost)).run()) {
        std::vector<const PairingCandidate*> group;
        for (const int v : {a, b})
            if (static_cast<std::size_t>(v) < n)
                group.push_back(sorted[static_cast<std::size_t>(v)]);
        groups.push_back(std::move(group));
    }
    return groups;
}

double pairSum(const std::vector<const PairingCandidate*>& group, const PairingCostScales& scales)
{
    return groupCost(group, scales).value_or(0);
}

// Consecutive lengths, then the best swap of two chromosomes between two groups as long as
// one lowers the total.
std::vector<std::vector<const PairingCandidate*>>
swappedGroups(const std::vector<const PairingCandidate*>& sorted, std::size_t ploidy,
              const PairingCostScales& scales)
{
    std::vector<std::vector<const PairingCandidate*>> groups;
    for (std::size_t first = 0; first < sorted.size(); first += ploidy)
        groups.emplace_back(sorted.begin() + static_cast<std::ptrdiff_t>(first),
                            sorted.begin() +
                                static_cast<std::ptrdiff_t>(std::min(first + ploidy, sorted.size())));
    if (ploidy < 2)
        return groups;
    for (int pass = 0; pass < 1000; ++pass) {
        double bestGain = 1e-12;
        std::size_t bg = 0, bh = 0, ba = 0, bb = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (std::size_t h = g + 1; h < groups.size(); ++h) {
                const double before = pairSum(groups[g], scales) + pairSum(groups[h], scales);
                for (std::size_t a = 0; a < groups[g].size(); ++a) {
                    for (std::size_t b = 0; b < groups[h].size(); ++b) {
                        std::swap(groups[g][a], groups[h][b]);
                        const double gain = before - pairSum(groups[g], scales) - pairSum(groups[h], scales);
                        std::swap(groups[g][a], groups[h][b]);
                        if (gain > bestGain) {
                            bestGain = gain;
                            bg = g, bh = h, ba = a, bb = b;
                        }
                    }
                }
            }
        }
        if (bestGain <= 1e-12)
            break;
        std::swap(groups[bg][ba], groups[bh][bb]);
    }
    return groups;
}

} // namespace

double pairingCost(const PairingCandidate& a, const PairingCandidate& b, const PairingCostScales& scales)
{
    double cost = 0;
    const double meanLength = (a.length + b.length) / 2;
    if (meanLength > 0)
        cost += square(std::abs(a.length - b.length) / meanLength / scales.relativeLength);
    if (a.CI && b.CI)
        cost += square((*a.CI - *b.CI) / scales.centromericIndex);
    if (const std::optional<double> rho = profileCorrelation(a, b))
        cost += square((1 - *rho) / scales.profile);
    return cost;
}

std::optional<double> groupCost(const std::vector<const PairingCandidate*>& members,
                                const PairingCostScales& scales)
{
    if (members.size() < 2)
        return std::nullopt;
    double sum = 0;
    int pairs = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        for (std::size_t j = i + 1; j < members.size(); ++j) {
            sum += pairingCost(*members[i], *members[j], scales);
            ++pairs;
        }
    }
    return sum / pairs;
}

std::vector<SuggestedGroup> suggestPairing(const std::vector<PairingCandidate>& candidates, int ploidy,
                                           const PairingCostScales& scales)
{
    std::vector<const PairingCandidate*> sorted;
    for (const PairingCandidate& c : candidates)
        sorted.push_back(&c);
    std::sort(sorted.begin(), sorted.end(), longerFirst);
    if (sorted.empty() || ploidy < 1)
        return {};
    if (ploidy == 2)
        return ordered(matchedPairs(sorted, scales), scales);
    return ordered(swappedGroups(sorted, static_cast<std::size_t>(ploidy), scales), scales);
}

std::vector<PairingCandidate> pairingCandidates(const MeasuringSet& set,
                                                const std::map<int, std::vector<double>>& profiles)
{
    std::vector<PairingCandidate> candidates;
    for (int number = 1; number <= set.finishedChromosomes(); ++number) {
        const ChromosomeRecord& record = set.Chromosomes[static_cast<std::size_t>(number)];
        if (record.CentromereMarked != 1)
            continue;
        const double longArm = static_cast<double>(record.LongEu) + record.LongHet;
        const double shortArm = static_cast<double>(record.ShortEu) + record.ShortHet;
        PairingCandidate candidate;
        candidate.chromosome = number;
        candidate.length = longArm + shortArm;
        if (candidate.length > 0)
            candidate.CI = 100 * std::min(longArm, shortArm) / candidate.length;
        if (const auto profile = profiles.find(number); profile != profiles.end())
            candidate.profile = profile->second;
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

} // namespace kg
