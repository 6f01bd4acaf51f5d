/*
 * Measures what one headless engine frame costs with many path scopes in the scene, standing or
 * running. Both benchmarks build their scopes through `MakeScope`, step a few frames untimed, then
 * time one engine step per iteration. Beside the time they count movement: the standing case
 * compares positions before and after the loop, the running case counts `MovedAlongPath` reports.
 * `Report` turns that count into a counter, which shows whether the frames did the expected work.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/Counted.h"
#include "bench/PathScopes.h"
#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/HorizontalForcesPresenter.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "gameplay/positioning/IMovablePresenter.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/PathFollowerScope.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/PositionedHandler.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace {

using Kavu::Bench::MakeScope;
using Kavu::Bench::RunnerScope;

namespace Eng = Kavu::Platform::Engine;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace PathItems = Kavu::Brask::Gameplay::Spawning::PathItems;

// Call it after the timed loop, since both figures divide or multiply by the finished iteration
// count. Items processed is frames times N, so the rates at 100 and 1000 compare directly.
void Report(benchmark::State& state, std::int64_t placements) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["moves_per_frame"] = static_cast<double>(placements) / frames;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Steady frames of N standing items: each computes its pose, none touches its transform.
void BM_FrameWithStandingItems(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    const auto scene = engine.CreateScene("Bench");
    std::vector<std::shared_ptr<Gameplay::PathPositionableScope>> items;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        items.push_back(MakeScope<Gameplay::PathPositionableScope>(*scene, static_cast<float>(i)).first);
    }
    for (int warm = 0; warm < 3; ++warm) {
        engine.Step();
    }
    // Taken after the warm frames, because a scope's start still places its item on the path.
    std::vector<Eng::Vector3> placed;
    for (const auto& item : items) {
        placed.push_back(item->Transform().Position());
    }
    for (auto _ : Kavu::Bench::Counted(state)) {
        engine.Step();
    }
    // Compares end positions only, outside the timed loop; an item counts once however many frames
    // ran.
    std::int64_t moved = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        moved += items[i]->Transform().Position() == placed[i] ? 0 : 1;
    }
    Report(state, moved);
}
BENCHMARK(BM_FrameWithStandingItems)->Arg(100)->Arg(1000);

// Steady frames of N running persons: each starts one placement a frame and reports it a frame later.
void BM_FrameWithRunningPersons(benchmark::State& state) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    const auto scene = engine.CreateScene("Bench");
    std::int64_t placements = 0;
    std::vector<std::shared_ptr<RunnerScope>> persons;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        auto person = MakeScope<RunnerScope>(*scene, static_cast<float>(i)).first;
        person->Resolve<Gameplay::IVelocityProvider>()->SetVelocity(5.0f);
        person->Resolve<Gameplay::IMovablePresenter>()->MovedAlongPath().Subscribe(
            [&placements](const Gameplay::MovedAlongPathData&) { ++placements; });
        persons.push_back(std::move(person));
    }
    for (int warm = 0; warm < 3; ++warm) {
        engine.Step();
    }
    // Drops the reports of the warm frames, so the count covers the timed ones.
    placements = 0;
    for (auto _ : Kavu::Bench::Counted(state)) {
        engine.Step();
    }
    // Divided by N, the counter reads as placements per person: 100 persons over 50 frames give
    // 5000 reports, 5000 / 100 = 50, and 50 / 50 frames = 1.
    Report(state, placements / state.range(0));
}
BENCHMARK(BM_FrameWithRunningPersons)->Arg(100)->Arg(1000);

}  // namespace
