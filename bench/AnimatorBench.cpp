#include <benchmark/benchmark.h>

#include "bench/Counted.h"
#include "bench/Scenes.h"
#include "platform/animation/AnimationLayer.h"
#include "platform/engine/HeadlessEngine.h"

namespace {

namespace Anim = Kavu::Platform::Animation;
namespace Eng = Kavu::Platform::Engine;

constexpr int Animators = 200;

// 200 enabled animators, each looping in a state with one behaviour, in groups of ten under a parent.
class LoopingAnimators {
public:
    LoopingAnimators() {
        Kavu::Bench::AddLoopingAnimators(*_engine.CreateScene("Bench"), Animators);
        // Past the first entries and any one-time growth of the engine's lists.
        for (int i = 0; i < 10; ++i) {
            _engine.Step();
        }
    }

    Eng::HeadlessEngine& Engine() { return _engine; }

private:
    Eng::HeadlessEngine _engine{{10000, 1, {}, false}};
};

void Report(benchmark::State& state) {
    state.counters["per_animator"] = benchmark::Counter(static_cast<double>(state.iterations()) * Animators,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One whole frame: what a frame of 200 animated characters costs, engine phases included.
void BM_FrameStepWithLoopingAnimators(benchmark::State& state) {
    LoopingAnimators animators;
    for (auto _ : Kavu::Bench::Counted(state)) {
        animators.Engine().Step();
    }
    Report(state);
}
BENCHMARK(BM_FrameStepWithLoopingAnimators);

// The animation phase alone, apart from the other phases of the frame.
void BM_AnimationPhaseWithLoopingAnimators(benchmark::State& state) {
    LoopingAnimators animators;
    auto& layer = Anim::AnimationLayer::Current();
    for (auto _ : Kavu::Bench::Counted(state)) {
        layer.RunPhase();
    }
    Report(state);
}
BENCHMARK(BM_AnimationPhaseWithLoopingAnimators);

}  // namespace
