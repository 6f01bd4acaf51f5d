#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "bench/Counted.h"
#include "bench/PathScopes.h"
#include "bench/Scenes.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/instances/InstanceProvider.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/HandlerProcessorImpl.h"
#include "gameplay/items/handling/ItemAwaiterProvider.h"
#include "gameplay/items/providers/ItemProvider.h"
#include "gameplay/positioning/HorizontalForcesPresenter.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/PathFollowerScope.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/PositionedHandler.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/async/Task.h"
#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/stubs/PersonStub.h"

namespace {

using Kavu::Bench::MakeScope;
using Kavu::Bench::RunnerScope;

namespace Async = Kavu::Platform::Async;
namespace Eng = Kavu::Platform::Engine;
namespace Gameplay = Kavu::Brask::Gameplay;
namespace Handling = Kavu::Brask::Gameplay::Items::Handling;
namespace PathItems = Kavu::Brask::Gameplay::Spawning::PathItems;
using Gameplay::Items::ItemKind;

constexpr int ItemCount = 300;
// As many items to each running person as in the episode's frame (20 persons among 300 items).
constexpr int ItemsPerPerson = 15;
constexpr float ItemSpacing = 5.0F;
constexpr float PersonSpeed = 6.0F;
// A person past this distance starts again at the beginning, so the path never runs out.
constexpr float LapEnd(int items) {
    return ItemSpacing * static_cast<float>(items) - 60.0F;
}

// A standing item that every person detects, over the core of its positionable scope.
class StandingItem : public virtual PathItems::Custom::IDetectableItem, public virtual Eng::Managed {
public:
    explicit StandingItem(std::shared_ptr<PathItems::IItem<>> core) : _core(std::move(core)) {}

    bool IsDetectableFor(const std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson>&) const override {
        return true;
    }
    Gameplay::Items::ItemKind ItemKind() const override { return _core->ItemKind(); }
    Async::Task<> AwaitPositionedAsync() override { return _core->AwaitPositionedAsync(); }
    bool IsItBehindMe(const Gameplay::IHasDistance& target) const override { return _core->IsItBehindMe(target); }
    Async::Task<> SetPositionAsync(float distance, std::int32_t level) override {
        return _core->SetPositionAsync(distance, level);
    }
    void SetPosition(float distance, std::int32_t level) override { _core->SetPosition(distance, level); }
    void SetPosition(float distance) override { _core->SetPosition(distance); }
    float Distance() const override { return _core->Distance(); }
    std::int32_t GroundLevel() const override { return _core->GroundLevel(); }
    void Destroy() override { _core->Destroy(); }
    Eng::EventView<> Destroyed() override { return _core->Destroyed(); }

private:
    std::shared_ptr<PathItems::IItem<>> _core;
};

// A running person: its place from its scope's core, on the ground level of its start.
class RunningPerson : public Kavu::Testing::PersonStub {
public:
    explicit RunningPerson(std::shared_ptr<PathItems::IItem<>> core) : _core(std::move(core)) {}

    Gameplay::Items::ItemKind ItemKind() const override { return Gameplay::Items::ItemKind::Hobo; }
    float Distance() const override { return _core->Distance(); }
    std::int32_t GroundLevel() const override { return _core->GroundLevel(); }

private:
    std::shared_ptr<PathItems::IItem<>> _core;
};

// The persons' one reaction, over at once, and their one reach gap (0, 14].
class InstantHandler : public virtual Handling::IItemHandler, public virtual Eng::Managed {
public:
    Async::Task<> HandleAsync(std::shared_ptr<PathItems::IItem<>>) override { return Async::CompletedTask(); }
};

class WallGap : public virtual Gameplay::Gaps::IReachedItemGap, public virtual Eng::Managed {
public:
    std::shared_ptr<Gameplay::Gaps::IGapInterval> GapToHandle() const override {
        return std::make_shared<Gameplay::Gaps::GapInterval>(14.0F);
    }
};

template <class TFactory, class T>
class OneRowFactory : public virtual TFactory, public virtual Eng::Managed {
public:
    std::shared_ptr<T> Create(ItemKind) override { return _row; }
    bool TryCreate(ItemKind, std::shared_ptr<T>& implementation) override {
        implementation = _row;
        return true;
    }

private:
    std::shared_ptr<T> _row =
        std::make_shared<std::conditional_t<std::is_same_v<T, Handling::IItemHandler>, InstantHandler, WallGap>>();
};

// One person's loop as the spawn loop drives the player: full steps back to back, a re-sort after each.
Async::Task<> RunSteps(std::shared_ptr<Handling::HandlerProcessorImpl> processor,
                       std::shared_ptr<Gameplay::Items::Providers::IItemProvider> registry,
                       std::shared_ptr<Gameplay::IDistanceProvider> distance, std::shared_ptr<std::int64_t> passed,
                       float lapEnd) {
    for (;;) {
        const auto award = co_await processor->AwaitNextItemPassedAsync();
        registry->ReorderItems();
        ++*passed;
        if (distance->Distance() > lapEnd) {
            distance->SetDistance(1.0F);
        }
    }
}

struct Episode {
    std::shared_ptr<Gameplay::Items::Providers::ItemProvider> registry =
        std::make_shared<Gameplay::Items::Providers::ItemProvider>(nullptr);
    std::vector<std::shared_ptr<Gameplay::PathPositionableScope>> itemScopes;
    std::vector<std::shared_ptr<RunnerScope>> personScopes;
    std::vector<std::shared_ptr<Handling::HandlerProcessorImpl>> processors;
    std::shared_ptr<std::int64_t> passed = std::make_shared<std::int64_t>(0);
};

void AddItems(Eng::Scene& scene, Episode& episode, int count) {
    for (int i = 0; i < count; ++i) {
        auto [scope, core] =
            MakeScope<Gameplay::PathPositionableScope>(scene, ItemSpacing * static_cast<float>(i), i % 2);
        episode.registry->AddRange({std::make_shared<StandingItem>(core)});
        episode.itemScopes.push_back(scope);
    }
}

void AddPersons(Eng::Scene& scene, Episode& episode, int count, float lapEnd) {
    for (int i = 0; i < count; ++i) {
        auto [scope, core] = MakeScope<RunnerScope>(scene, 3.0F * static_cast<float>(i) + 1.0F, 0);
        scope->Resolve<Gameplay::IVelocityProvider>()->SetVelocity(PersonSpeed);
        const auto person = std::make_shared<RunningPerson>(core);
        const auto gapAwaiter =
            std::make_shared<Gameplay::Gaps::GapAwaiter>(scope->Resolve<Gameplay::Gaps::IGapCalculatorImpl>());
        auto processor = std::make_shared<Handling::HandlerProcessorImpl>(
            std::make_shared<Handling::ItemAwaiterProviderFactory>(gapAwaiter), gapAwaiter,
            std::make_shared<Kavu::Brask::Core::DI::Instances::InstanceProvider<PathItems::IItem<>>>(nullptr),
            std::make_shared<
                OneRowFactory<Kavu::Brask::Generated::Factories::ByKey::IItemHandlerFactory, Handling::IItemHandler>>(),
            episode.registry,
            Kavu::Platform::DI::Func<Gameplay::Items::Persons::PathItems::IPerson>([person] { return person; }),
            std::make_shared<OneRowFactory<Kavu::Brask::Generated::Factories::ByKey::IReachedItemGapFactory,
                                           Gameplay::Gaps::IReachedItemGap>>());
        RunSteps(processor, episode.registry, scope->Resolve<Gameplay::IDistanceProvider>(), episode.passed, lapEnd)
            .Forget();
        episode.personScopes.push_back(scope);
        episode.processors.push_back(std::move(processor));
    }
}

// Steady frames of running persons reaching, handling and passing `items` items, one person to 15 items (the
// episode's frame at 300), a re-sort after every passed item, beside `colliders` resting colliders and `animators`
// looping animators in the same scene.
void RunEpisodeFrames(benchmark::State& state, int items, int colliders, int animators) {
    Eng::HeadlessEngine engine({10000, 1, {}, false});
    const auto scene = engine.CreateScene("Bench");
    Episode episode;
    AddItems(*scene, episode, items);
    AddPersons(*scene, episode, items / ItemsPerPerson, LapEnd(items));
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
    for (const auto& processor : episode.processors) {
        processor->Dispose();
    }
    episode.registry->Dispose();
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
    Episode episode;
    AddItems(*scene, episode, ItemCount);
    auto [scope, core] = MakeScope<RunnerScope>(*scene, 702.5F, 0);
    const auto person = std::make_shared<RunningPerson>(core);
    const bool reorder = state.range(0) != 0;
    for (auto _ : Kavu::Bench::Counted(state)) {
        if (reorder) {
            episode.registry->ReorderItems();
        } else {
            benchmark::DoNotOptimize(episode.registry->GetClosestItems(person));
        }
    }
    episode.registry->Dispose();
}
BENCHMARK(BM_RegistryQueryAndReorder)->ArgName("reorder")->Arg(0)->Arg(1);

}  // namespace
