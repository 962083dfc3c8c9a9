// Traces a dozen chromosomes of the sample spread with the measuring engine, as a user
// would click them, and writes the project and its points list into examples/. The
// project names its files relative to its own folder, so it opens wherever the
// repository is checked out.

#include "model/completion.h"
#include "model/measuring_context.h"
#include "model/point_marking.h"
#include "model/tracing.h"
#include "model/unattended_dialogs.h"
#include "sample_spread_layout.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "storage/save_file.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <string>

namespace {

using namespace kg;
using sample::SampleChromosome;

class NoSurface : public Surface {
public:
    void line(PointF, PointF, Color, LineStyle) override {}
    void circle(PointF, double, Color) override {}
};

// The view at 1:1 that never scrolls: clicks land on image pixels.
class PlainView : public MeasuringView {
public:
    float zoomFactor() const override { return 1.0f; }
    void repaint() override {}
    void autoScroll(PointF) override {}
    void popupMouseMenu() override {}
};

enum class Extra { None, Heterochromatin, Signal, Band };

// The point `along` (0 to 1) of the chromosome's axis, from its first end.
PointF onAxis(const SampleChromosome& c, double along)
{
    const double radians = c.angle * std::numbers::pi / 180.0;
    const double offset = (along - 0.5) * (c.length - c.width);
    return {std::round(c.centreX + offset * std::cos(radians)),
            std::round(c.centreY + offset * std::sin(radians))};
}

void trace(MeasuringContext& ctx, const SampleChromosome& c, Extra extra)
{
    auto click = [&ctx, &c](double along, bool shift = false) {
        Modifiers modifiers;
        modifiers.shift = shift;
        traceClick(ctx, MouseButton::Left, modifiers, {}, onAxis(c, along));
    };
    click(0);
    click(0.15);
    if (extra == Extra::Heterochromatin)
        heterochromatinSwitch(ctx);
    click(c.centromere * 0.6);
    if (extra == Extra::Heterochromatin)
        euchromatinSwitch(ctx);
    click(c.centromere, true);
    click(0.55);
    if (extra == Extra::Band)
        placePoint(ctx, 2);
    click(0.75);
    if (extra == Extra::Signal)
        placePoint(ctx, 1);
    click(0.9);
    if (extra == Extra::Band)
        placePoint(ctx, 2);
    click(1);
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
        MeasuringSet set;
        Preferences prefs;
        prefs.AutoScroll = false;
        UnattendedDialogs dialogs;
        Menus menus;
        StatusBar status;
        NoSurface surface;
        PlainView view;
        MeasuringContext ctx{set, prefs, dialogs, dialogs, menus, status, surface, view};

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
        const std::vector<SampleChromosome> layout = sample::sampleSpreadLayout();
        const Extra extras[] = {
            Extra::None, Extra::Heterochromatin, Extra::None,   Extra::Signal, Extra::None, Extra::Band,
            Extra::None, Extra::Heterochromatin, Extra::Signal, Extra::None,   Extra::None, Extra::None};
        for (std::size_t i = 0; i < std::size(extras); ++i)
            trace(ctx, layout[i], extras[i]);

        const CommentsBlock comments{
            CommentsBlock::Kind::RichText,
            "<p>A sample set: twelve chromosomes of the generated spread, traced with "
            "their centromeres, two heterochromatin stretches, two signals and one "
            "band.</p>"};
        saveFile(folder + "/sample_types.pnt", encodePointsList(set, {}));
        saveFile(folder + "/sample_set.kgx", encodeProject(set, &comments));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_sample_project: %s\n", failure.what());
        return 1;
    }
    return 0;
}
