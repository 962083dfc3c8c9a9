#pragma once

#include "sample_spread_layout.h"

#include <string>
#include <vector>

namespace kg::spread {

using sample::AxisPoint;

enum class Polarity { BrightField, Fluorescence };

// How the spread is photographed.
struct Imaging {
    Polarity polarity = Polarity::BrightField;
    int bits = 8;
    double blur = 1;       // standard deviation of the focus blur, pixels
    double noise = 0.03;   // standard deviation of the camera noise, as a share of the stain's contrast
    double unevenness = 0; // how much darker the dimmest corner is lit than the middle, 0 to 1
    double stain = 0.7;    // the share of light the densest chromatin absorbs (or emits)
};

// A band, in pixels of arc from the axis's first point.
struct ArcBand {
    double from = 0;
    double to = 0;
    double level = 0; // 0 pale to 1 darkest
};

struct TrueChromosome {
    std::vector<AxisPoint> axis; // tip to tip, about a pixel apart; pixel (i, j) is centred at (i, j)
    double length = 0;
    double centromereAt = 0; // arc from axis.front()
    double width = 0;        // between the outlines, away from the tips and the centromere
    std::string armClass;    // "m", "sm", "st" or "t"
    double constriction = 0; // how much narrower the centromere is, 0 to 1
    double groove = 0;       // how deep the gap between the sister chromatids is, 0 to 1
    std::vector<ArcBand> bands;
    bool touching = false;
    bool crossing = false;
    int partner = -1;   // the chromosome it touches or crosses
    int homologue = -1; // its homologue, when the spread draws homologues alike
};

enum class DistractorKind { Nucleus, Debris, Speck };

struct Distractor {
    DistractorKind kind = DistractorKind::Speck;
    AxisPoint centre;
    double radius = 0;
    double elongation = 1; // the longer radius over the shorter
    double angle = 0;      // radians
    double density = 0.5;
};

struct GeneratedSpread {
    unsigned long long seed = 0;
    std::string condition;
    int width = 0;
    int height = 0;
    Imaging imaging;
    std::vector<TrueChromosome> chromosomes;
    std::vector<Distractor> distractors;
};

// The named conditions, in the order seeds cycle through them.
const std::vector<std::string>& conditionNames();

// What a spread may draw beyond its condition; off, every seed draws what it always drew.
struct SpreadOptions {
    // The two homologues of a pair share one band pattern (stretched to each one's length),
    // their lengths vary by +-10 % around the pair's instead of 4 %, and each names the other.
    bool homologues = false;
};

// The spread of `seed`; the condition is the seed's own when `condition` is empty.
// Throws std::invalid_argument for an unknown condition.
GeneratedSpread generateSpread(unsigned long long seed, const std::string& condition = {},
                               const SpreadOptions& options = {});

const char* distractorKindName(DistractorKind kind);

} // namespace kg::spread
