#include <array>
#include <cstdlib>

#include "platform/base/pool.h"
#include "support/bench/bench.h"

namespace kiln {
namespace {

/// Pieces that each thread holds at once: the newest replaces the oldest.
constexpr size_t kLive = 64;
/// The sizes of the pieces, 16 to 256 bytes, in turn.
constexpr size_t kSizes = 16;
constexpr size_t kSizeStep = 16;

/// Each thread makes a piece and frees its oldest, in sizes of 16 to 256 bytes, in every iteration: the time is that
/// of one pair on each thread, which stays flat as threads are added while they do not wait for each other.
template <class Take, class Give>
void MeasurePairs(benchmark::State& state, Take take, Give give) {
    std::array<void*, kLive> live{};
    const auto sizeAt = [](size_t i) { return (i % kSizes + 1) * kSizeStep; };
    for (size_t i = 0; i < kLive; ++i) live[i] = take(sizeAt(i));
    size_t next = 0;
    for (auto _ : state) {
        const size_t slot = next % kLive;
        give(live[slot], sizeAt(next));
        benchmark::DoNotOptimize(live[slot] = take(sizeAt(next)));
        ++next;
    }
    for (size_t i = 0; i < kLive; ++i) give(live[(next + i) % kLive], sizeAt(next + i));
}

void PairFromCommonPool(benchmark::State& state) {
    MemoryPool& pool = MemoryPool::Common();
    MeasurePairs(
        state, [&](size_t size) { return pool.Allocate(size); },
        [&](void* piece, size_t size) { pool.Free(piece, size); });
}
BENCHMARK(PairFromCommonPool)->DenseThreadRange(1, 8);

void PairFromHeap(benchmark::State& state) {
    MeasurePairs(state, &std::malloc, [](void* piece, size_t) { std::free(piece); });
}
BENCHMARK(PairFromHeap)->DenseThreadRange(1, 8);

}  // namespace
}  // namespace kiln
