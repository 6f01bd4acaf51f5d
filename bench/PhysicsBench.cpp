#include <benchmark/benchmark.h>

#include <memory>

#include "bench/Counted.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

namespace Eng = Kavu::Platform::Engine;
namespace Physics = Kavu::Platform::Physics;

constexpr int Pairs = 32;

// 32 pairs, each a kinematic sphere resting in a box, far from the other pairs: every pair overlaps in every
// frame, so the phase tests all 64 colliders against each other and finds no new enter, as in a steady episode.
class RestingPairs {
public:
    RestingPairs() {
        const auto scene = _engine.CreateScene("Bench");
        for (int i = 0; i < Pairs; ++i) {
            const Eng::Vector3 at{static_cast<float>(i) * 10.0f, 0.0f, 0.0f};
            const auto sphere = scene->CreateChild("Sphere");
            sphere->Transform().SetPosition(at);
            sphere->AddComponent<Physics::SphereCollider>();
            sphere->AddComponent<Physics::RigidBody>()->SetIsKinematic(true);
            const auto box = scene->CreateChild("Box");
            box->Transform().SetPositionAndRotation(at, Eng::Quaternion::Euler(0.0f, 30.0f, 0.0f));
            box->AddComponent<Physics::BoxCollider>();
        }
        for (int i = 0; i < 10; ++i) {
            _engine.Step();
        }
    }

    Eng::HeadlessEngine& Engine() { return _engine; }

private:
    Eng::HeadlessEngine _engine{{10000, 1, {}, false}};
};

// The physics phase alone over 64 colliders.
void BM_PhysicsPhaseWithRestingPairs(benchmark::State& state) {
    RestingPairs pairs;
    auto& world = pairs.Engine().Extension<Physics::PhysicsWorld>();
    for (auto _ : Kavu::Bench::Counted(state)) {
        world.RunPhase();
    }
    state.counters["per_pair_test"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * (2 * Pairs) * (2 * Pairs - 1) / 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsPhaseWithRestingPairs);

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
