#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/async/Waits.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace {

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;

// A frame whose async pass walks many waits, none of them due.
void BM_FrameStepWithSuspendedDelays(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    std::vector<Async::Task<>> delays;
    for (int i = 0; i < 1000; ++i) {
        delays.push_back(Async::Delay(1000LL * 1000 * 1000));
    }
    engine.Step();
    Kavu::Bench::AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        engine.Step();
    }
}
BENCHMARK(BM_FrameStepWithSuspendedDelays);

struct Spinner : Eng::Component {
    int updates = 0;
    void OnUpdate() override { benchmark::DoNotOptimize(++updates); }
};

// The update pass over N components spread over a shallow hierarchy.
void BM_FrameStepWithComponents(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    const auto scene = engine.CreateScene("Bench");
    const auto count = state.range(0);
    for (std::int64_t i = 0; i < count; i += 10) {
        const auto parent = scene->CreateChild("Group");
        for (int j = 0; j < 10; ++j) {
            parent->CreateChild("Item")->AddComponent<Spinner>();
        }
    }
    engine.Step();
    for (auto _ : state) {
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameStepWithComponents)->Arg(100)->Arg(1000);

}  // namespace
