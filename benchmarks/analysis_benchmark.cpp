#include "analysis/proposal.h"
#include "spread_drawing.h"
#include "spread_generation.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>
#include <new>

// Every allocation through operator new is counted, so that the proposals' peak extra memory
// can be set against the image's own bytes.
namespace {
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
} // namespace

void* operator new(std::size_t size)
{
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr)
        throw std::bad_alloc();
    *block = size;
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    liveBytes -= *block;
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

namespace kg {
namespace {

struct BenchmarkSpread {
    QImage image;
    PointF click;
};

// A generated spread of the condition at exactly the size asked for (cut from a larger one), and a
// point on one of its chromosomes well inside.
const BenchmarkSpread& spreadOf(const char* condition, int width, int height)
{
    static std::map<std::string, BenchmarkSpread> made;
    const std::string key = std::string(condition) + std::to_string(width);
    if (const auto found = made.find(key); found != made.end())
        return found->second;
    const spread::GeneratedSpread generated = spread::generateSpread(10001, condition);
    BenchmarkSpread result{spread::drawSpread(generated).copy(0, 0, width, height), {}};
    for (const spread::TrueChromosome& c : generated.chromosomes) {
        const spread::AxisPoint middle = c.axis[c.axis.size() / 2];
        if (!c.touching && !c.crossing && middle.x > 100 && middle.y > 100 && middle.x < width - 100 &&
            middle.y < height - 100) {
            result.click = {middle.x, middle.y};
            break;
        }
    }
    return made.emplace(key, std::move(result)).first->second;
}

void reportMemory(benchmark::State& state, const QImage& image, std::size_t before)
{
    state.counters["extra_memory_per_image_byte"] =
        static_cast<double>(peakBytes.load() - before) / static_cast<double>(image.sizeInBytes());
}

void BM_ProposeAtClick(benchmark::State& state)
{
    const BenchmarkSpread& spread = spreadOf("isolated", 1600, 1200);
    ProposalRequest request;
    request.seeds = {spread.click};
    std::size_t found = 0;
    peakBytes = liveBytes.load();
    const std::size_t before = peakBytes.load();
    // The window makes the image ready once, when the user starts clicking for proposals.
    const ChromosomeFinder finder(spread.image);
    for (auto _ : state) {
        const ProposalResult result = finder.propose(request);
        found = result.proposals.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["proposals"] = static_cast<double>(found);
    reportMemory(state, spread.image, before);
}
BENCHMARK(BM_ProposeAtClick)->Unit(benchmark::kMillisecond);

void BM_ProposeAll(benchmark::State& state)
{
    const bool large = state.range(0) == 4000;
    const BenchmarkSpread& spread = large ? spreadOf("large", 4000, 3000) : spreadOf("isolated", 1600, 1200);
    std::size_t found = 0;
    peakBytes = liveBytes.load();
    const std::size_t before = peakBytes.load();
    for (auto _ : state) {
        const ProposalResult result = proposeChromosomes(spread.image, {});
        found = result.proposals.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["proposals"] = static_cast<double>(found);
    reportMemory(state, spread.image, before);
}
BENCHMARK(BM_ProposeAll)->Arg(1600)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kg
