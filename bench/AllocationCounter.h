#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Kavu::Bench {

// Every call of the global operator new in this program so far.
std::uint64_t AllocationCount();

// Reports the allocations made between its creation and its destruction as "allocs" per iteration; create it
// right before the timed loop.
class AllocationsPerIteration {
public:
    explicit AllocationsPerIteration(benchmark::State& state) : _state(state), _start(AllocationCount()) {}
    ~AllocationsPerIteration() {
        _state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(AllocationCount() - _start), benchmark::Counter::kAvgIterations);
    }

    AllocationsPerIteration(const AllocationsPerIteration&) = delete;
    AllocationsPerIteration& operator=(const AllocationsPerIteration&) = delete;

private:
    benchmark::State& _state;
    std::uint64_t _start;
};

}  // namespace Kavu::Bench
