#include "view/parallel_bands.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <memory>

namespace kg {

namespace {

// A band that costs less than handing it to a thread is done with its neighbour.
constexpr std::int64_t leastCostPerBand = 256 * 1024;

// Apart from the application's pool, so that long work there never holds up a repaint.
QThreadPool& bandThreads()
{
    static QThreadPool threads;
    static const bool sized = [] {
        threads.setMaxThreadCount(mostBands - 1);
        return true;
    }();
    static_cast<void>(sized);
    return threads;
}

} // namespace

void forBands(int count, std::int64_t costEach,
              const std::function<void(int band, int first, int last)>& work)
{
    const std::int64_t cost =
        static_cast<std::int64_t>(std::max(count, 0)) * std::max<std::int64_t>(costEach, 0);
    const int bands = static_cast<int>(
        std::clamp<std::int64_t>(cost / leastCostPerBand, 1, std::min(mostBands, std::max(count, 1))));
    if (bands == 1) {
        work(0, 0, count);
        return;
    }
    // Each band goes to whoever claims it first: the calling thread takes those no thread has
    // started on once its own is done, so a busy machine costs no more than doing all here,
    // and it waits only for bands under way elsewhere. A thread that starts late finds its
    // band taken and touches nothing but this shared state.
    struct Shared {
        std::array<std::atomic<bool>, mostBands> claimed{};
        std::array<std::exception_ptr, mostBands> failures{};
        QSemaphore finished;
    };
    const auto shared = std::make_shared<Shared>();
    const auto run = [count, bands, &work](Shared& state, int band) {
        const auto first = [count, bands](int b) {
            return static_cast<int>(static_cast<std::int64_t>(count) * b / bands);
        };
        try {
            work(band, first(band), first(band + 1));
        } catch (...) {
            state.failures[static_cast<std::size_t>(band)] = std::current_exception();
        }
    };
    for (int band = 1; band < bands; ++band) {
        bandThreads().tryStart([shared, run, band] {
            if (shared->claimed[static_cast<std::size_t>(band)].exchange(true))
                return;
            run(*shared, band);
            shared->finished.release();
        });
    }
    shared->claimed[0] = true;
    run(*shared, 0);
    int doneHere = 1;
    for (int band = 1; band < bands; ++band) {
        if (!shared->claimed[static_cast<std::size_t>(band)].exchange(true)) {
            run(*shared, band);
            ++doneHere;
        }
    }
    shared->finished.acquire(bands - doneHere);
    for (const std::exception_ptr& failure : shared->failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace kg
