#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/CountingAllocator.h"
#include "platform/animation/AnimationLayer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace {

namespace Anim = Kavu::Platform::Animation;
namespace Eng = Kavu::Platform::Engine;

constexpr int Animators = 200;

struct CountingBehaviour : Anim::StateBehaviour {
    std::int64_t updates = 0;
    void OnStateUpdated(Anim::Animator&, const Anim::StateInfo& info, int) override {
        benchmark::DoNotOptimize(updates += info.shortNameHash != 0 ? 1 : 0);
    }
};

// 200 enabled animators, each looping in a state with one behaviour, in groups of ten under a parent.
class LoopingAnimators {
public:
    LoopingAnimators() {
        const auto controller = std::make_shared<Anim::AnimatorControllerAsset>(Anim::AnimatorControllerAsset{
            .name = "Loop",
            .states = {{.name = "Run",
                        .clip = {.seconds = 1.0f, .loop = true},
                        .rootVelocity = 2.0f,
                        .behaviours = {Anim::BehaviourFactory::Of<CountingBehaviour>()}}}});
        const auto scene = _engine.CreateScene("Bench");
        for (int i = 0; i < Animators; i += 10) {
            const auto parent = scene->CreateChild("Group");
            for (int j = 0; j < 10; ++j) {
                parent->CreateChild("Runner")->AddComponent<Anim::Animator>()->SetController(controller);
            }
        }
        // Past the first entries and any one-time growth of the engine's lists.
        for (int i = 0; i < 10; ++i) {
            _engine.Step();
        }
    }

    Eng::HeadlessEngine& Engine() { return _engine; }

private:
    Eng::HeadlessEngine _engine{{10000, 1, {}, false}};
};

void Report(benchmark::State& state, std::uint64_t allocations) {
    state.counters["per_animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * Animators,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// One whole frame: what a frame of 200 animated characters costs, engine phases included.
void BM_FrameStepWithLoopingAnimators(benchmark::State& state) {
    LoopingAnimators animators;
    const auto before = Kavu::Bench::AllocationCount();
    for (auto _ : state) {
        animators.Engine().Step();
    }
    Report(state, Kavu::Bench::AllocationCount() - before);
}
BENCHMARK(BM_FrameStepWithLoopingAnimators);

// The animation phase alone, apart from the other phases of the frame.
void BM_AnimationPhaseWithLoopingAnimators(benchmark::State& state) {
    LoopingAnimators animators;
    auto& layer = Anim::AnimationLayer::Current();
    const auto before = Kavu::Bench::AllocationCount();
    for (auto _ : state) {
        layer.Run();
    }
    Report(state, Kavu::Bench::AllocationCount() - before);
}
BENCHMARK(BM_AnimationPhaseWithLoopingAnimators);

}  // namespace
