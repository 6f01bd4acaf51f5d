#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "bench/PathScopes.h"
#include "core/di/instances/InstanceProvider.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/HandlerProcessorImpl.h"
#include "gameplay/items/handling/ItemAwaiterProvider.h"
#include "gameplay/items/providers/ItemProvider.h"
#include "gameplay/positioning/IDistanceProvider.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/PositiveReachedItemGap.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "tests/support/stubs/PersonStub.h"

// An episode's handling in miniature, for the benchmarks and the allocation test: standing items on two levels and
// persons running among them, each with the real handling loop (reach race, gap waits, registry queries, a
// re-sort after every passed item) and the walls' reach gap, reacting to every item at once.
namespace Kavu::Bench::Handling {

namespace Async = Platform::Async;
namespace Eng = Platform::Engine;
namespace Gameplay = Brask::Gameplay;
namespace Loop = Brask::Gameplay::Items::Handling;
namespace PathItems = Brask::Gameplay::Spawning::PathItems;
using Gameplay::Items::ItemKind;

// As many items to each running person as in the episode's frame (20 persons among 300 items).
inline constexpr int ItemsPerPerson = 15;
inline constexpr float ItemSpacing = 5.0F;
inline constexpr float PersonSpeed = 6.0F;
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
class RunningPerson : public Testing::PersonStub {
public:
    explicit RunningPerson(std::shared_ptr<PathItems::IItem<>> core) : _core(std::move(core)) {}

    Gameplay::Items::ItemKind ItemKind() const override { return Gameplay::Items::ItemKind::Hobo; }
    float Distance() const override { return _core->Distance(); }
    std::int32_t GroundLevel() const override { return _core->GroundLevel(); }

private:
    std::shared_ptr<PathItems::IItem<>> _core;
};

// The persons' one reaction, over at once, and their one reach gap (0, 14].
class InstantHandler : public virtual Loop::IItemHandler, public virtual Eng::Managed {
public:
    Async::Task<> HandleAsync(std::shared_ptr<PathItems::IItem<>>) override { return Async::CompletedTask(); }
};

// As the walls' reach gap is: the default (0, 14], a fresh interval on every read.
class WallGap : public Gameplay::Gaps::PositiveReachedItemGap, public virtual Eng::Managed {};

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
        std::make_shared<std::conditional_t<std::is_same_v<T, Loop::IItemHandler>, InstantHandler, WallGap>>();
};

// One person's loop as the spawn loop drives the player: full steps back to back, a re-sort after each.
inline Async::Task<> RunSteps(std::shared_ptr<Loop::HandlerProcessorImpl> processor,
                              std::shared_ptr<Gameplay::Items::Providers::IItemProvider> registry,
                              std::shared_ptr<Gameplay::IDistanceProvider> distance,
                              std::shared_ptr<std::int64_t> passed, float lapEnd) {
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
    std::vector<std::shared_ptr<Loop::HandlerProcessorImpl>> processors;
    std::shared_ptr<std::int64_t> passed = std::make_shared<std::int64_t>(0);
};

inline void AddItems(Eng::Scene& scene, Episode& episode, int count) {
    for (int i = 0; i < count; ++i) {
        auto [scope, core] =
            MakeScope<Gameplay::PathPositionableScope>(scene, ItemSpacing * static_cast<float>(i), i % 2);
        episode.registry->AddRange({std::make_shared<StandingItem>(core)});
        episode.itemScopes.push_back(scope);
    }
}

inline void AddPersons(Eng::Scene& scene, Episode& episode, int count, float lapEnd) {
    for (int i = 0; i < count; ++i) {
        auto [scope, core] = MakeScope<RunnerScope>(scene, 3.0F * static_cast<float>(i) + 1.0F, 0);
        scope->Resolve<Gameplay::IVelocityProvider>()->SetVelocity(PersonSpeed);
        const auto person = std::make_shared<RunningPerson>(core);
        const auto gapAwaiter =
            std::make_shared<Gameplay::Gaps::GapAwaiter>(scope->Resolve<Gameplay::Gaps::IGapCalculatorImpl>());
        auto processor = std::make_shared<Loop::HandlerProcessorImpl>(
            std::make_shared<Loop::ItemAwaiterProviderFactory>(gapAwaiter), gapAwaiter,
            std::make_shared<Brask::Core::DI::Instances::InstanceProvider<PathItems::IItem<>>>(nullptr),
            std::make_shared<
                OneRowFactory<Brask::Generated::Factories::ByKey::IItemHandlerFactory, Loop::IItemHandler>>(),
            episode.registry,
            Platform::DI::Func<Gameplay::Items::Persons::PathItems::IPerson>([person] { return person; }),
            std::make_shared<OneRowFactory<Brask::Generated::Factories::ByKey::IReachedItemGapFactory,
                                           Gameplay::Gaps::IReachedItemGap>>());
        RunSteps(processor, episode.registry, scope->Resolve<Gameplay::IDistanceProvider>(), episode.passed, lapEnd)
            .Forget();
        episode.personScopes.push_back(scope);
        episode.processors.push_back(std::move(processor));
    }
}

// Ends the persons' loops and lets go of the items, as the scene's scopes would.
inline void Dispose(Episode& episode) {
    for (const auto& processor : episode.processors) {
        processor->Dispose();
    }
    episode.registry->Dispose();
}

}  // namespace Kavu::Bench::Handling
