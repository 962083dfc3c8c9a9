#pragma once

#include <cstdint>
#include <functional>

namespace kg {

constexpr int mostBands = 4;

// Calls work(band, first, last) on stretches [first, last) of items [0, count), band 0 to
// at most mostBands - 1, that cover each item once: several at a time on threads of the
// view's own when the items cost enough to be worth it (`costEach` in pixels drawn or the
// like), the calling thread taking one. Returns when all are done, rethrowing the first
// exception any of them threw. Each call must write only what belongs to its own items.
void forBands(int count, std::int64_t costEach,
              const std::function<void(int band, int first, int last)>& work);

} // namespace kg
