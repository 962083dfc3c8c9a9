#pragma once

#include <cstdint>
#include <functional>

namespace kg {

constexpr int mostRowBands = 4;

// Calls work(band, first, last) on stretches [first, last) of rows [0, rows), band 0 to at
// most mostRowBands - 1, that cover each row once, several at a time on threads of the view's own when the
// rows hold enough pixels to be worth it, the calling thread taking one; returns when all are done,
// rethrowing the first exception any of them threw. Each call must touch only its own rows' pixels.
void forRowBands(int rows, std::int64_t pixelsPerRow,
                 const std::function<void(int band, int first, int last)>& work);

} // namespace kg
