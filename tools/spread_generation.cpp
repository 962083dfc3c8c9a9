#include "spread_generation.h"

#include "spread_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace kg::spread {

namespace {

using sample::Sequence;
constexpr double pi = std::numbers::pi;

// Neighbouring seeds start the sequence far apart.
unsigned long long scrambled(unsigned long long seed)
{
    unsigned long long z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

struct Range {
    double low = 0;
    double high = 0;
    double draw(Sequence& random) const { return random.between(low, high); }
};

enum class Choice { No, Yes, Either };

// What a condition puts on the slide and how it is photographed.
struct Recipe {
    const char* name;
    Range touching; // share of the chromosomes, both partners counted
    Range crossing;
    Choice fluorescence;
    Choice sixteenBits;
    Choice large;
    Range noise;
    Range blur;
    Range unevenness;
};

constexpr Range none{0, 0};
constexpr Range someTouching{0.1, 0.3};
constexpr Range someCrossing{0.1, 0.2};
constexpr Range usualNoise{0.02, 0.05};
constexpr Range usualBlur{0.6, 1.3};
constexpr Range usualLight{0, 0.2};

constexpr Recipe recipes[] = {
    {"isolated", none, none, Choice::No, Choice::No, Choice::No, usualNoise, usualBlur, usualLight},
    {"touching", {0.2, 0.3}, none, Choice::No, Choice::No, Choice::No, usualNoise, usualBlur, usualLight},
    {"crossing", none, {0.15, 0.2}, Choice::No, Choice::No, Choice::No, usualNoise, usualBlur, usualLight},
    {"fluorescence", someTouching, someCrossing, Choice::Yes, Choice::No, Choice::No, usualNoise, usualBlur,
     usualLight},
    {"16bit", someTouching, someCrossing, Choice::Either, Choice::Yes, Choice::No, usualNoise, usualBlur,
     usualLight},
    {"large", someTouching, someCrossing, Choice::Either, Choice::Either, Choice::Yes, usualNoise, usualBlur,
     usualLight},
    {"noisy",
     someTouching,
     someCrossing,
     Choice::Either,
     Choice::No,
     Choice::No,
     {0.08, 0.15},
     {1.3, 2.2},
     usualLight},
    {"uneven",
     someTouching,
     someCrossing,
     Choice::Either,
     Choice::No,
     Choice::No,
     usualNoise,
     usualBlur,
     {0.4, 0.6}},
    {"mixed",
     someTouching,
     someCrossing,
     Choice::Either,
     Choice::Either,
     Choice::Either,
     {0.02, 0.1},
     {0.6, 2.0},
     {0, 0.5}},
};

bool decide(Choice choice, Sequence& random, double chanceOfYes)
{
    const bool yes = random.next() < chanceOfYes; // drawn always, so that recipes share one sequence
    return choice == Choice::Yes || (choice == Choice::Either && yes);
}

const Recipe& recipeFor(unsigned long long seed, const std::string& condition)
{
    if (condition.empty())
        return recipes[seed % std::size(recipes)];
    for (const Recipe& recipe : recipes) {
        if (condition == recipe.name)
            return recipe;
    }
    throw std::invalid_argument("unknown condition \"" + condition + "\"");
}

// Arm classes by centromere index (short arm over length): metacentric to telocentric,
// the last with its centromere 5-7 % of the length from its tip.
struct ArmClass {
    const char* name;
    Range index;
};
constexpr ArmClass armClasses[] = {
    {"m", {0.38, 0.5}}, {"sm", {0.26, 0.37}}, {"st", {0.13, 0.25}}, {"t", {0.05, 0.07}}};

// An axis whose curvature changes linearly along it, so that it bends as an arc or an S;
// its radius of curvature stays above its width, so the outline never folds on itself.
std::vector<AxisPoint> bentAxis(double length, double width, Sequence& random)
{
    const double sharpest = 1 / (1.2 * width);
    const double kind = random.next();
    double bend = kind < 0.45  ? random.between(0, 0.25)
                  : kind < 0.8 ? random.between(0.25, 1.5)
                               : random.between(1.5, pi);
    bend = std::min(bend, 0.9 * sharpest * length) * (random.next() < 0.5 ? -1 : 1);
    const double k0 = bend / length;
    const double k1 = random.between(-0.8, 0.8) * (sharpest - std::abs(k0)) / (length / 2);
    auto heading = [&](double s) { return k0 * s + k1 * (s * s / 2 - s * length / 2); };

    const int steps = std::max(8, static_cast<int>(std::ceil(length)));
    const double h = length / steps;
    std::vector<AxisPoint> axis{{0, 0}};
    for (int i = 0; i < steps; ++i) {
        const double theta = heading((i + 0.5) * h);
        axis.push_back({axis.back().x + h * std::cos(theta), axis.back().y + h * std::sin(theta)});
    }
    return axis;
}

std::vector<ArcBand> bandsAlong(double length, Sequence& random)
{
    std::vector<ArcBand> bands;
    bool dark = random.next() < 0.5;
    double at = random.between(0.02, 0.05) * length;
    while (at < length) {
        const double size = std::max(2.0, random.between(0.03, 0.09) * length);
        const double end = std::min(length, at + size);
        bands.push_back({at, end, dark ? random.between(0.5, 1) : random.between(0, 0.3)});
        at = end;
        dark = !dark;
    }
    return bands;
}

std::vector<Shape> chromosomeShapes(int count, double width, double lengthVariation, Sequence& random)
{
    const double longest = std::min(750.0, width * random.between(7, 13));
    const double shortest = std::max(30.0, 2.5 * width);
    std::vector<Shape> shapes;
    for (int pair = 0; pair < count / 2; ++pair) {
        const double length = std::max(shortest, longest * random.between(0.25, 1));
        const ArmClass& armClass = armClasses[pair % std::size(armClasses)];
        const double index = armClass.index.draw(random);
        for (int homologue = 0; homologue < 2; ++homologue) {
            Shape shape;
            shape.length =
                std::clamp(length * random.between(1 - lengthVariation, 1 + lengthVariation), 30.0, 750.0);
            shape.width = std::clamp(width * random.between(0.92, 1.08), 6.0, 60.0);
            shape.centromereAt = shape.length * std::clamp(index + random.between(-0.005, 0.005), 0.05, 0.5);
            shape.armClass = armClass.name;
            shape.axis = bentAxis(shape.length, shape.width, random);
            shapes.push_back(std::move(shape));
        }
    }
    return shapes;
}

Imaging imagingFor(const Recipe& recipe, Sequence& random, double width)
{
    Imaging imaging;
    imaging.polarity =
        decide(recipe.fluorescence, random, 0.5) ? Polarity::Fluorescence : Polarity::BrightField;
    imaging.bits = decide(recipe.sixteenBits, random, 0.3) ? 16 : 8;
    imaging.blur = recipe.blur.draw(random) * (0.7 + width / 40);
    imaging.noise = recipe.noise.draw(random);
    imaging.unevenness = recipe.unevenness.draw(random);
    imaging.stain = random.between(0.45, 0.8);
    return imaging;
}

void addDistractors(GeneratedSpread& spread, Placement& placement, double width, Sequence& random)
{
    spread.distractors = placement.nuclei();
    std::vector<Distractor>& distractors = spread.distractors;
    const int debris = random.wholeBetween(0, 8);
    const int specks = random.wholeBetween(5, 40);
    for (int i = 0; i < debris + specks; ++i) {
        Distractor d;
        d.kind = i < debris ? DistractorKind::Debris : DistractorKind::Speck;
        d.radius = d.kind == DistractorKind::Debris ? width * random.between(0.4, 1.2)
                                                    : random.between(0.8, std::max(1.2, 0.2 * width));
        d.elongation = d.kind == DistractorKind::Debris ? random.between(1, 1.5) : 1;
        d.angle = random.between(0, pi);
        d.density = random.between(0.3, 0.9);
        if (const std::optional<AxisPoint> at = placement.clearSpot(d.radius * d.elongation, distractors)) {
            d.centre = *at;
            distractors.push_back(d);
        }
    }
}

void reverse(TrueChromosome& c)
{
    std::ranges::reverse(c.axis);
    c.centromereAt = c.length - c.centromereAt;
    for (ArcBand& band : c.bands)
        band = {c.length - band.to, c.length - band.from, band.level};
    std::ranges::reverse(c.bands);
}

} // namespace

const std::vector<std::string>& conditionNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Recipe& recipe : recipes)
            all.emplace_back(recipe.name);
        return all;
    }();
    return names;
}

const char* distractorKindName(DistractorKind kind)
{
    switch (kind) {
    case DistractorKind::Nucleus:
        return "nucleus";
    case DistractorKind::Debris:
        return "debris";
    case DistractorKind::Speck:
        break;
    }
    return "speck";
}

GeneratedSpread generateSpread(unsigned long long seed, const std::string& condition,
                               const SpreadOptions& options)
{
    const Recipe& recipe = recipeFor(seed, condition);
    Sequence random(scrambled(seed));
    GeneratedSpread spread;
    spread.seed = seed;
    spread.condition = recipe.name;

    const bool large = decide(recipe.large, random, 0.25);
    spread.width = large ? 4000 : 1600 + 8 * random.wholeBetween(0, 150);
    spread.height = spread.width * 3 / 4;
    const int count = 2 * random.wholeBetween(10, 30);
    const double roomiest = std::min(60.0, std::sqrt(double(spread.width) * spread.height / (100.0 * count)));
    const double narrowest = large ? std::max(6.0, 0.6 * roomiest) : 6.0;
    const double width = narrowest * std::pow(roomiest / narrowest, random.next());
    spread.imaging = imagingFor(recipe, random, width);

    // Shapes come in pairs of homologues: 2k and 2k + 1.
    std::vector<Shape> shapes = chromosomeShapes(count, width, options.homologues ? 0.10 : 0.04, random);
    const double gap = std::max(5.0, 0.5 * width) + 2 * spread.imaging.blur;
    Placement placement(spread.width, spread.height, gap, random);
    for (int i = random.wholeBetween(0, 3); i > 0; --i) {
        Distractor nucleus;
        nucleus.kind = DistractorKind::Nucleus;
        nucleus.radius = std::min(width * random.between(4, 7), 0.12 * spread.height);
        nucleus.elongation = random.between(1, 1.25);
        placement.placeNucleus(nucleus);
    }

    // Pairs first, while there is room beside each anchor; then the rest, longest first.
    std::vector<std::size_t> order(shapes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1],
                  order[static_cast<std::size_t>(random.wholeBetween(0, static_cast<int>(i) - 1))]);
    // As many pairs as keep the share of chromosomes in them within the condition's range.
    auto pairsOf = [count, &random](Range share) {
        return random.wholeBetween(static_cast<int>(std::ceil(share.low * count / 2)),
                                   static_cast<int>(std::floor(share.high * count / 2)));
    };
    const int touchingPairs = pairsOf(recipe.touching);
    const int crossingPairs = pairsOf(recipe.crossing);

    std::vector<TrueChromosome> truths(shapes.size());
    std::vector<bool> placed(shapes.size(), false);
    std::size_t next = 0;
    auto relate = [&](bool crossing) {
        // Crossing needs two long enough to cross well inside both.
        while (next + 1 < order.size()) {
            const std::size_t a = order[next];
            const std::size_t b = order[next + 1];
            next += 2;
            if (crossing &&
                (shapes[a].length < 4 * shapes[a].width || shapes[b].length < 4 * shapes[b].width))
                continue;
            std::optional<Placed> anchor = placement.anywhere(shapes[a]);
            if (!anchor)
                continue;
            placement.keep(a, std::move(*anchor));
            placed[a] = true;
            std::optional<Placed> partner = crossing ? placement.crossing(shapes[b], static_cast<int>(a))
                                                     : placement.touching(shapes[b], static_cast<int>(a));
            if (!partner)
                continue;
            placement.keep(b, std::move(*partner));
            placed[b] = true;
            for (const auto& [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
                truths[self].touching = !crossing;
                truths[self].crossing = crossing;
                truths[self].partner = static_cast<int>(other);
            }
            return;
        }
    };
    for (int i = 0; i < touchingPairs; ++i)
        relate(false);
    for (int i = 0; i < crossingPairs; ++i)
        relate(true);

    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!placed[i])
            rest.push_back(i);
    }
    std::ranges::stable_sort(
        rest, [&](std::size_t a, std::size_t b) { return shapes[a].length > shapes[b].length; });
    for (const std::size_t i : rest) {
        if (std::optional<Placed> where = placement.anywhere(shapes[i])) {
            placement.keep(i, std::move(*where));
            placed[i] = true;
        }
    }
    addDistractors(spread, placement, width, random);

    // Numbered in the order they were made; partners renumbered to match.
    std::vector<int> newIndex(shapes.size(), -1);
    std::vector<std::vector<ArcBand>> pairBands(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!placed[i])
            continue;
        newIndex[i] = static_cast<int>(spread.chromosomes.size());
        TrueChromosome c = std::move(truths[i]);
        c.axis = placement.placed(i)->axis;
        c.length = shapes[i].length;
        c.width = shapes[i].width;
        c.centromereAt = shapes[i].centromereAt;
        c.armClass = shapes[i].armClass;
        c.constriction = random.between(0.2, 0.4);
        c.groove = random.between(0.1, 0.7);
        const std::size_t other = i ^ 1;
        if (options.homologues && other < i && newIndex[other] >= 0) {
            // The homologue's pattern as it was drawn, before it may have been turned round.
            const double stretch = c.length / shapes[other].length;
            for (const ArcBand& band : pairBands[other])
                c.bands.push_back({band.from * stretch, band.to * stretch, band.level});
            c.homologue = newIndex[other];
            spread.chromosomes[static_cast<std::size_t>(newIndex[other])].homologue = newIndex[i];
        } else {
            c.bands = bandsAlong(c.length, random);
        }
        if (options.homologues)
            pairBands[i] = c.bands;
        if (random.next() < 0.5)
            reverse(c);
        spread.chromosomes.push_back(std::move(c));
    }
    for (TrueChromosome& c : spread.chromosomes) {
        if (c.partner >= 0)
            c.partner = newIndex[static_cast<std::size_t>(c.partner)];
    }
    return spread;
}

} // namespace kg::spread
