#pragma once

#include <cstdint>
#include <utility>

#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

namespace Kavu::Bench {

// A benchmark's loop that reports its heap allocations per iteration as the counter "allocs/iter":
// `for (auto _ : Bench::Counted(state))`. Counting starts with the first iteration, so set-up before the loop is
// left out; work in a paused part of the loop counts.
class Counted {
public:
    explicit Counted(benchmark::State& state) : _state(state) {}

    class Iterator {
    public:
        using Inner = decltype(std::declval<benchmark::State&>().begin());
        Iterator(Inner inner, Counted& owner) : _inner(inner), _owner(owner) {}
        auto operator*() const { return *_inner; }
        Iterator& operator++() {
            ++_inner;
            return *this;
        }
        bool operator!=(const Iterator& other) {
            if (_inner != other._inner) {
                return true;
            }
            _owner.Finish();
            return false;
        }

    private:
        Inner _inner;
        Counted& _owner;
    };

    Iterator begin() {
        const auto inner = _state.begin();
        _start = Allocations();
        return Iterator(inner, *this);
    }
    Iterator end() { return Iterator(_state.end(), *this); }

private:
    void Finish() {
        const auto made = Allocations() - _start;
        _state.counters["allocs/iter"] =
            benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    }

    benchmark::State& _state;
    std::uint64_t _start = 0;
};

}  // namespace Kavu::Bench
