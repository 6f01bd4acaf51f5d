#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/Counted.h"
#include "bench/HandlingEpisode.h"
#include "bench/PathScopes.h"
#include "bench/Scenes.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"

namespace {

using Kavu::Bench::MakeScope;
using Kavu::Bench::RunnerScope;

namespace Eng = Kavu::Platform::Engine;
namespace Handling = Kavu::Bench::Handling;

constexpr int ItemCount = 300;

// Steady frames of running persons reaching, handling and passing `items` items, one person to 15 items (the
// episode's frame at 300), a re-sort after every passed item, beside `colliders` resting colliders and `animators`
// looping animators in the same scene.
void RunEpisodeFrames(benchmark::State& state, int items, int colliders, int animators) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    const auto scene = engine.CreateScene("Bench");
    Handling::Episode episode;
    Handling::AddItems(*scene, episode, items);
    Handling::AddPersons(*scene, episode, items / Handling::ItemsPerPerson, Handling::LapEnd(items));
    Kavu::Bench::AddRestingPairs(*scene, colliders / 2);
    Kavu::Bench::AddLoopingAnimators(*scene, animators);
    for (int warm = 0; warm < 300; ++warm) {
        engine.Step();
    }
    *episode.passed = 0;
    for (auto _ : Kavu::Bench::Counted(state)) {
        engine.Step();
    }
    state.counters["passed_per_frame"] = static_cast<double>(*episode.passed) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * items);
    Handling::Dispose(episode);
}

void BM_FrameWithPersonsHandlingItems(benchmark::State& state) {
    RunEpisodeFrames(state, static_cast<int>(state.range(0)), 0, 0);
}
BENCHMARK(BM_FrameWithPersonsHandlingItems)->ArgName("items")->Arg(100)->Arg(300)->Arg(1000);

// A busy episode frame: the frame above with the physics of 64 colliders and 20 animators; the goal is 83 us (1 %
// of a 120 Hz frame) and no allocation.
void BM_BusyEpisodeFrame(benchmark::State& state) {
    RunEpisodeFrames(state, ItemCount, 64, 20);
}
BENCHMARK(BM_BusyEpisodeFrame);

// The registry's two operations on 300 items: a closest-items query and a re-sort.
void BM_RegistryQueryAndReorder(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    const auto scene = engine.CreateScene("Bench");
    Handling::Episode episode;
    Handling::AddItems(*scene, episode, ItemCount);
    auto [scope, core] = MakeScope<RunnerScope>(*scene, 702.5F, 0);
    const auto person = std::make_shared<Handling::RunningPerson>(core);
    const bool reorder = state.range(0) != 0;
    // Into one list, as the handling loop asks.
    std::vector<std::shared_ptr<Kavu::Brask::Gameplay::Spawning::PathItems::Custom::IDetectableItem>> closest;
    for (auto _ : Kavu::Bench::Counted(state)) {
        if (reorder) {
            episode.registry->ReorderItems();
        } else {
            episode.registry->CollectClosestItems(person, closest);
            benchmark::DoNotOptimize(closest.data());
        }
    }
    episode.registry->Dispose();
}
BENCHMARK(BM_RegistryQueryAndReorder)->ArgName("reorder")->Arg(0)->Arg(1);

}  // namespace
