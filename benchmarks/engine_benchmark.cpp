#include "model/completion.h"
#include "model/point_marking.h"
#include "model/ranking.h"
#include "model/tracing.h"
#include "model/unattended_dialogs.h"
#include "support/fake_view.h"
#include "support/null_surface.h"
#include "support/recording_surface.h"

#include <benchmark/benchmark.h>

namespace kg {
namespace {

using test::NullSurface;

// A whole set: 101 chromosomes of 100 clicks each, with a centromere and a boundary.
void BM_TraceFullSet(benchmark::State& state)
{
    for (auto _ : state) {
        MeasuringSet set;
        Preferences prefs;
        prefs.RMMenu = false;
        UnattendedDialogs dialogs;
        Menus menus;
        StatusBar status;
        NullSurface surface;
        test::FakeView view;
        MeasuringContext ctx{set, prefs, dialogs, dialogs, menus, status, surface, view};
        installBuiltInPointTypes(set);
        prepareChromosome(ctx);
        for (int c = 0; c < limits::maxChromosomes; ++c) {
            for (int i = 0; i < 100; ++i) {
                traceClick(ctx, MouseButton::Left, {}, {},
                           {static_cast<double>(c * 10), static_cast<double>(i)});
                if (i == 30)
                    markCentromere(ctx);
                if (i == 60)
                    heterochromatinSwitch(ctx);
            }
            finishCommand(ctx);
        }
        rankChromosomes(set);
        benchmark::DoNotOptimize(set.RankOrder.data());
    }
}
BENCHMARK(BM_TraceFullSet)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg

BENCHMARK_MAIN();
