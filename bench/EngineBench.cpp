#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/Counted.h"
#include "platform/async/Waits.h"
#include "platform/engine/Event.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Bench = Kavu::Bench;
namespace Eng = Kavu::Platform::Engine;
namespace Tw = Kavu::Platform::Tween;

Eng::EngineOptions Options() {
    return {10000, 1, {}, false};
}

// The frame's fixed cost: no object, no wait.
void BM_FrameStepEmpty(benchmark::State& state) {
    Eng::HeadlessEngine engine(Options());
    engine.Step();
    for (auto _ : Bench::Counted(state)) {
        engine.Step();
    }
}
BENCHMARK(BM_FrameStepEmpty);

// A frame whose async pass holds many waits, none of them due.
void BM_FrameStepWithPendingDelays(benchmark::State& state) {
    Eng::HeadlessEngine engine(Options());
    std::vector<Async::Task<>> delays;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        delays.push_back(Async::Delay(1000LL * 1000 * 1000));
    }
    engine.Step();
    for (auto _ : Bench::Counted(state)) {
        engine.Step();
    }
}
BENCHMARK(BM_FrameStepWithPendingDelays)->Arg(1000);

struct Spinner : Eng::Component {
    int updates = 0;
    void OnUpdate() override { benchmark::DoNotOptimize(++updates); }
};

// The update pass over `count` active components, ten to an object's children, each at `depth` (1: a root).
void BM_FrameStepWithComponents(benchmark::State& state) {
    Eng::HeadlessEngine engine(Options());
    const auto scene = engine.CreateScene("Bench");
    const auto count = state.range(0);
    const auto depth = state.range(1);
    for (std::int64_t i = 0; i < count; i += 10) {
        std::shared_ptr<Eng::SceneObject> parent;
        for (std::int64_t level = 1; level < depth; ++level) {
            parent = parent ? parent->CreateChild("Level") : scene->CreateChild("Level");
        }
        for (int j = 0; j < 10; ++j) {
            const auto item = parent ? parent->CreateChild("Item") : scene->CreateChild("Item");
            item->AddComponent<Spinner>();
        }
    }
    engine.Step();
    engine.Step();
    for (auto _ : Bench::Counted(state)) {
        engine.Step();
    }
    // The time of a frame divided by its components: one component's share.
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStepWithComponents)
    ->ArgNames({"components", "depth"})
    ->Args({1000, 1})
    ->Args({1000, 8})
    ->Args({10000, 1})
    ->Args({10000, 8});

// Tweens that run for the whole measurement.
void BM_FrameStepWithRunningTweens(benchmark::State& state) {
    Eng::HeadlessEngine engine(Options());
    const auto scene = engine.CreateScene("Bench");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        auto& transform = scene->CreateChild("Tweened")->Transform();
        static_cast<void>(Tw::ScaleTo(transform, Eng::Vector3{2.0f, 2.0f, 2.0f}, 1.0e6f));
    }
    engine.Step();
    for (auto _ : Bench::Counted(state)) {
        engine.Step();
    }
}
BENCHMARK(BM_FrameStepWithRunningTweens)->Arg(100);

// A raise to a few handlers, none of which changes the subscriptions.
void BM_EventRaise(benchmark::State& state) {
    Eng::Event<int> event;
    int heard = 0;
    for (int i = 0; i < 4; ++i) {
        event.Subscribe([&heard](int value) { heard += value; });
    }
    for (auto _ : Bench::Counted(state)) {
        event.Raise(1);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_EventRaise);

// The teardown of `count` scopes: each removes its tick entry, the first made first, as a scene's unload does.
// Adding the entries is paused but counted among the allocations; the time per removal should not grow with the
// count.
void BM_RemoveEveryTickEntry(benchmark::State& state) {
    Eng::HeadlessEngine engine(Options());
    const auto owner = engine.CreateScene("Bench")->CreateChild("Owner")->AddComponent<Spinner>();
    const auto count = state.range(0);
    std::vector<Eng::EntryId> ids;
    for (auto _ : Bench::Counted(state)) {
        state.PauseTiming();
        ids.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            ids.push_back(engine.AddTickEntry(owner, "Tick", [] {}));
        }
        state.ResumeTiming();
        for (const auto id : ids) {
            engine.RemoveTickEntry(id);
        }
        state.PauseTiming();
        engine.Step();
        state.ResumeTiming();
    }
    state.counters["per_entry"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RemoveEveryTickEntry)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
