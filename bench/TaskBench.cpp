#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <utility>

#include "bench/Counted.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAny.h"
#include "platform/engine/HeadlessEngine.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Bench = Kavu::Bench;
namespace Eng = Kavu::Platform::Engine;

// The yardstick: a bare C++20 coroutine suspended and resumed, with nothing shared and nothing to complete.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return Bare{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareLoop(long* resumptions) {
    for (;;) {
        co_await std::suspend_always{};
        benchmark::DoNotOptimize(++*resumptions);
    }
}

void BM_BareCoroutineSuspendAndResume(benchmark::State& state) {
    long resumptions = 0;
    auto loop = BareLoop(&resumptions);
    loop.handle.resume();
    for (auto _ : Bench::Counted(state)) {
        loop.handle.resume();
    }
    loop.handle.destroy();
}
BENCHMARK(BM_BareCoroutineSuspendAndResume);

struct Channel {
    Async::CompletionSource<int> next;
};

Async::Task<> Consume(Channel* channel, long* sum) {
    for (;;) {
        const int value = co_await channel->next.GetTask();
        benchmark::DoNotOptimize(*sum += value);
    }
}

// One iteration: a coroutine awaiting a pending task is resumed by its completion and awaits the next one (a new
// completion source each time, as in a real wait).
void BM_TaskAwaitPendingAndResume(benchmark::State& state) {
    Channel channel;
    long sum = 0;
    auto consumer = Consume(&channel, &sum);
    for (auto _ : Bench::Counted(state)) {
        auto completing = std::move(channel.next);
        channel.next = Async::CompletionSource<int>();
        completing.TrySetResult(1);
    }
}
BENCHMARK(BM_TaskAwaitPendingAndResume);

// What the loop above spends on its sources alone: each made, completed with nobody awaiting it and let go. The
// await and resume cost the difference, which is the figure to hold against the bare coroutine's.
void BM_CompletionSourceMadeAndCompleted(benchmark::State& state) {
    Channel channel;
    for (auto _ : Bench::Counted(state)) {
        auto completing = std::move(channel.next);
        channel.next = Async::CompletionSource<int>();
        benchmark::DoNotOptimize(completing.TrySetResult(1));
    }
}
BENCHMARK(BM_CompletionSourceMadeAndCompleted);

Async::Task<int> Immediate(int value) {
    co_return value;
}

Async::Task<int> AwaitOne(Async::Task<int> task) {
    const int value = co_await task;
    co_return value + 1;
}

// A coroutine task made and completed: its frame and its state come from the pool.
void BM_TaskCreateCompleted(benchmark::State& state) {
    for (auto _ : Bench::Counted(state)) {
        benchmark::DoNotOptimize(Immediate(1).Result());
    }
}
BENCHMARK(BM_TaskCreateCompleted);

// A source, a coroutine awaiting it, and its completion.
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

Async::Task<> EveryFrame(long* frames) {
    for (;;) {
        co_await Async::NextFrame();
        benchmark::DoNotOptimize(++*frames);
    }
}

// One iteration: the update pass resumes a coroutine waiting for the next frame, which registers its next wait.
// Only the queue's pass runs, so the figure is the wait's own, without the rest of a frame.
void BM_NextFrameWaitInTheUpdatePass(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    long frames = 0;
    auto ticking = EveryFrame(&frames);
    auto& queue = engine.AsyncQueue();
    for (auto _ : Bench::Counted(state)) {
        queue.RunUpdatePhase(engine.Frame() + 1, engine.NowUs());
    }
}
BENCHMARK(BM_NextFrameWaitInTheUpdatePass);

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
