#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

#include "support/engine/engine.h"

namespace kiln::test {

/// The one engine of a benchmark program. It keeps no lines of the log, only the errors.
Engine& BenchEngine();

/// The same, for a program that needs another driver. It comes before any call of the above.
Engine& UseBenchEngine(std::unique_ptr<Engine> engine);

/// How often `operator new` has been called, on any thread.
int64_t AllocationCount();
/// The bytes that the allocator has handed out and not got back.
int64_t HeapBytes();
int64_t PeakResidentBytes();

/// Reports the allocations per iteration, from its making to its end, as the counter "allocations".
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : m_State(state) {}
    ~AllocationCounter();

private:
    benchmark::State& m_State;
    int64_t m_Start = AllocationCount();
};

}  // namespace kiln::test
