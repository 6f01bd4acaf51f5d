#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "bench/Scenes.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Physics = Kavu::Platform::Physics;

// Resting pairs along the path (as many colliders as the benchmark's argument), past their first enters.
class RestingPairs {
public:
    explicit RestingPairs(int colliders) {
        Kavu::Bench::AddRestingPairs(*_engine.CreateScene("Bench"), colliders / 2);
        for (int i = 0; i < 10; ++i) {
            _engine.Step();
        }
    }

    Eng::HeadlessEngine& Engine() { return _engine; }

private:
    Eng::HeadlessEngine _engine{{10000, 1, {}, false}};
};

// The physics phase alone over steady resting pairs; its cost per collider stays flat as the count grows.
void BM_PhysicsPhaseWithRestingPairs(benchmark::State& state) {
    const auto colliders = static_cast<int>(state.range(0));
    RestingPairs pairs(colliders);
    auto& world = pairs.Engine().Extension<Physics::PhysicsWorld>();
    for (auto _ : Kavu::Bench::Counted(state)) {
        world.RunPhase();
    }
    state.counters["per_collider"] = benchmark::Counter(static_cast<double>(state.iterations()) * colliders,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsPhaseWithRestingPairs)->ArgName("colliders")->Arg(64)->Arg(256)->Arg(1024);

// The bare operation the phase repeats for each pair: one overlap test of a sphere and a turned box.
void BM_OverlapOfASphereAndATurnedBox(benchmark::State& state) {
    const auto sphere = Physics::WorldShape::Sphere({0.4f, 0.0f, 0.0f}, 0.5f);
    const auto box =
        Physics::WorldShape::Box({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, Eng::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    for (auto _ : Kavu::Bench::Counted(state)) {
        benchmark::DoNotOptimize(Physics::Overlaps(sphere, box));
    }
}
BENCHMARK(BM_OverlapOfASphereAndATurnedBox);

}  // namespace
