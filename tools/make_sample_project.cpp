// Traces a dozen chromosomes of the sample spread with the measuring engine, as a user
// would click them, and writes the project and its points list into examples/. The
// project names its files relative to its own folder, so it opens wherever the
// repository is checked out.

#include "model/completion.h"
#include "model/point_marking.h"
#include "model/tracing.h"
#include "model/unattended_measuring.h"
#include "sample_spread_layout.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "storage/save_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kg;
using sample::SampleChromosome;

// What the user marks on a chromosome besides its centromere.
enum class Extra { None, Heterochromatin, Signal, Band };

// One click on the axis and what the user does right after it.
struct Stop {
    double along = 0; // 0 to 1 from the first end
    bool centromere = false;
    void (*then)(MeasuringContext&) = nullptr;
};

void openOrCloseBand(MeasuringContext& ctx)
{
    placePoint(ctx, 2);
}
void placeSignal(MeasuringContext& ctx)
{
    placePoint(ctx, 1);
}

// The dark band whose middle lies nearest `along`, on the long arm.
const sample::Band& longArmBandNear(const SampleChromosome& c, double along)
{
    const sample::Band* best = nullptr;
    for (const sample::Band& band : c.bands) {
        const double middle = (band.from + band.to) / 2;
        if (band.from > c.heterochromatinEnd &&
            (!best || std::abs(middle - along) < std::abs((best->from + best->to) / 2 - along)))
            best = &band;
    }
    if (!best)
        throw std::runtime_error("no band on the long arm of pair " + std::to_string(c.pair));
    return *best;
}

// The clicks from the tip of the short arm to the other tip: at the centromere, at what
// is marked, and in between close enough for the trace to follow the bent axis.
std::vector<Stop> stops(const SampleChromosome& c, Extra extra)
{
    std::vector<Stop> stops{{0}, {c.centromere, true}, {1}};
    if (extra == Extra::Heterochromatin) {
        stops[1].then = heterochromatinSwitch;
        stops.push_back({c.heterochromatinEnd, false, euchromatinSwitch});
    } else if (extra == Extra::Signal) {
        const sample::Band& band = longArmBandNear(c, 0.7);
        stops.push_back({(band.from + band.to) / 2, false, placeSignal});
    } else if (extra == Extra::Band) {
        const sample::Band& band = longArmBandNear(c, 0.6);
        stops.push_back({band.from, false, openOrCloseBand});
        stops.push_back({band.to, false, openOrCloseBand});
    }
    std::ranges::sort(stops, {}, &Stop::along);

    constexpr double longestStep = 30; // pixels
    std::vector<Stop> all;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        all.push_back(stops[i]);
        const double gap = stops[i + 1].along - stops[i].along;
        const int between = static_cast<int>(std::ceil(gap * c.length / longestStep)) - 1;
        for (int k = 1; k <= between; ++k)
            all.push_back({stops[i].along + gap * k / (between + 1)});
    }
    all.push_back(stops.back());
    return all;
}

void trace(MeasuringContext& ctx, const SampleChromosome& c, Extra extra)
{
    for (const Stop& stop : stops(c, extra)) {
        Modifiers modifiers;
        modifiers.shift = stop.centromere;
        const sample::AxisPoint at = sample::axisPoint(c, stop.along);
        traceClick(ctx, MouseButton::Left, modifiers, {}, {std::round(at.x), std::round(at.y)});
        if (stop.then)
            stop.then(ctx);
    }
    finishCommand(ctx);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_project EXAMPLES-FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        UnattendedMeasuring measuring;
        MeasuringSet& set = measuring.set;
        measuring.prefs.AutoScroll = false;
        UnattendedDialogs& dialogs = measuring.dialogs;
        MeasuringContext& ctx = measuring.ctx;

        installBuiltInPointTypes(set);
        set.ImagePath = "sample_spread.bmp";
        set.PointsFilePath = "sample_types.pnt";
        set.SetID = "Sample spread";
        set.Magnification = 1000;
        set.ImageResolution = static_cast<float>(sample::pixelsPerMetre) / 100.0f;

        PointTypeDefinition signal;
        signal.description = "signal";
        dialogs.queueDefinition(signal);
        defineType(ctx, DefineOrigin::PointsMenu);
        PointTypeDefinition band;
        band.isSegment = true;
        band.description = "band";
        band.customColor = true;
        band.color = 0x0000A5FF; // orange
        dialogs.queueDefinition(band);
        defineType(ctx, DefineOrigin::PointsMenu);

        prepareChromosome(ctx);
        // Both homologues of six pairs, from the longest to the smallest.
        struct Traced {
            int pair;
            Extra extra;
        };
        const Traced traced[] = {{1, Extra::Heterochromatin}, {3, Extra::Signal}, {9, Extra::Heterochromatin},
                                 {13, Extra::Band},           {18, Extra::None},  {21, Extra::None}};
        const std::vector<SampleChromosome> layout = sample::sampleSpreadLayout().chromosomes;
        for (const Traced& t : traced) {
            for (int homologue = 0; homologue < 2; ++homologue)
                trace(ctx, layout[static_cast<std::size_t>(sample::chromosomeIndex(t.pair, homologue))],
                      t.extra);
        }

        const CommentsBlock comments{
            CommentsBlock::Kind::RichText,
            "<p>A sample set: both homologues of pairs 1, 3, 9, 13, 18 and 21 of the generated "
            "spread, traced from the tip of the short arm with their centromeres, the "
            "heterochromatin blocks of pairs 1 and 9, a signal on pair 3 and a band on "
            "pair 13.</p>"};
        saveFile(folder + "/sample_types.pnt", encodePointsList(set, {}));
        saveFile(folder + "/sample_set.kgx", encodeProject(set, &comments));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_sample_project: %s\n", failure.what());
        return 1;
    }
    return 0;
}
