/*
 * Replaces the global `operator new` to count allocations, and holds the one engine that a
 * program's benchmarks share, which the first `BenchEngine` call makes if `UseBenchEngine` has not
 * set one.
 */
#include "support/bench/bench.h"

#include <atomic>
#include <cstdlib>

#include <malloc.h>
#include <sys/resource.h>

namespace {

std::atomic<int64_t> s_Allocations{0};
std::unique_ptr<kiln::test::Engine> s_Engine;

}  // namespace

void* operator new(size_t size) {
    // Relaxed order is enough, as no other data depends on the count.
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

namespace kiln::test {

Engine& BenchEngine() {
    return s_Engine ? *s_Engine : UseBenchEngine(std::make_unique<Engine>());
}

Engine& UseBenchEngine(std::unique_ptr<Engine> engine) {
    s_Engine = std::move(engine);
    s_Engine->KeepLines(false);
    return *s_Engine;
}

int64_t AllocationCount() {
    return s_Allocations;
}

int64_t HeapBytes() {
    const auto usage = mallinfo2();
    // `uordblks` leaves out the large blocks that are mapped one by one; `hblkhd` has those.
    return static_cast<int64_t>(usage.uordblks + usage.hblkhd);
}

int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes.
    return usage.ru_maxrss * 1024;
}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(AllocationCount() - m_Start);
    // 300 allocations over 100 iterations are reported as 3.
    m_State.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace kiln::test

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Quits the engine here, not among the destructors of static objects, whose order across
    // source files is not fixed.
    s_Engine.reset();
}
