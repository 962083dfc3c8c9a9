#include "view/parallel_bands.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <exception>
#include <vector>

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
    const auto first = [count, bands](int band) {
        return static_cast<int>(static_cast<std::int64_t>(count) * band / bands);
    };
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    const auto run = [&](int band) {
        try {
            work(band, first(band), first(band + 1));
        } catch (...) {
            failures[static_cast<std::size_t>(band)] = std::current_exception();
        }
    };
    QSemaphore done;
    int started = 0;
    for (int band = 1; band < bands; ++band) {
        // A band no thread is free for is done here rather than waited for.
        if (bandThreads().tryStart([&run, &done, band] {
                run(band);
                done.release();
            }))
            ++started;
        else
            run(band);
    }
    run(0);
    done.acquire(started);
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace kg
