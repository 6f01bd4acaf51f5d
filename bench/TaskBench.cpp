#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/async/WhenAny.h"
#include "platform/engine/HeadlessEngine.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Bench = Kavu::Bench;
namespace Eng = Kavu::Platform::Engine;

Async::Task<int> Immediate(int value) {
    co_return value;
}

Async::Task<int> AwaitOne(Async::Task<int> task) {
    const int value = co_await task;
    co_return value + 1;
}

void BM_TaskCreateCompleted(benchmark::State& state) {
    for (auto _ : Bench::Counted(state)) {
        benchmark::DoNotOptimize(Immediate(1).Result());
    }
}
BENCHMARK(BM_TaskCreateCompleted);

void BM_TaskAwaitAndResume(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    for (auto _ : Bench::Counted(state)) {
        Async::CompletionSource<int> source;
        auto task = AwaitOne(source.GetTask());
        source.TrySetResult(1);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TaskAwaitAndResume);

void BM_WhenAnyOfTwo(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    for (auto _ : Bench::Counted(state)) {
        Async::CompletionSource<> first;
        Async::CompletionSource<> second;
        auto any = Async::WhenAny(first.GetTask(), second.GetTask());
        second.TrySetResult();
        benchmark::DoNotOptimize(any.Result());
    }
}
BENCHMARK(BM_WhenAnyOfTwo);

}  // namespace
