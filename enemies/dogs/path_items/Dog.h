/*
 * Declares the dog as a path item and the factory that supplies it. The spawner hands
 * EnemyParameters to Create for a new dog, or to ReUseAsync for one it already has. Either way the
 * parameters reach the enemy core, and the dog keeps a copy from which it tells its pendulum kind.
 * The score function and the award pass from the factory into each dog and are not used until the
 * award is shown.
 */
#pragma once

#include <memory>

#include "app/scores/IAward.h"
#include "app/scores/IScoreProvider.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/EnemyFacade.h"
#include "enemies/IDog.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::PathItems {

using Spawning::PathItems::Factories::Enemies::EnemyParameters;

// The dog on the path: everything is its enemy core's but its award, which it pays itself once its exchange is
// won, and the bar of its encounter.
class Dog final : public EnemyFacade, public virtual IDog, public virtual Spawning::PathItems::IItem<EnemyParameters> {
public:
    // The factory is borrowed for the base's construction and Dog keeps no reference to it, while
    // the score function and the award are kept for later.
    Dog(const EnemyParameters& parameters, IEnemyPathItemImplFactory& enemyPathItemImplFactory,
        Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
        std::shared_ptr<Application::Scores::IAwardImpl> awardImpl);

    // Each call passes the award's score on again, so the caller has to make it once for each dog
    // won.
    void ShowScoreAward() override;
    // Read from the copy, so the answer changes with each reuse.
    Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _parameters.PendulumKind(); }
    // The spawner's parameters are the person's.
    Platform::Async::Task<> ReUseAsync(EnemyParameters parameters) override;
    using EnemyFacade::ReUseAsync;

private:
    // Set when the dog is made and replaced whole by ReUseAsync; it has to match what the enemy
    // core was given.
    EnemyParameters _parameters;
    Platform::DI::Func<Application::Scores::IScoreProvider> _scoreProviderFunc;
    // Shared with the factory and with its other dogs, so it must hold nothing that belongs to a
    // single dog.
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
};

// Makes each dog of the scope and publishes it as the scope's current item, which the dog's own services read.
class DogFactory final : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<EnemyParameters>,
                         public virtual Platform::Engine::Managed {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<IEnemyPathItemImplFactory>,
                           std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>>,
                           Platform::DI::Func<Application::Scores::IScoreProvider>,
                           std::shared_ptr<Application::Scores::IAwardImpl>>;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<EnemyParameters>>;

    // The arguments stand in the order in which Inject lists their types; a change to one needs
    // the same change to the other.
    DogFactory(std::shared_ptr<IEnemyPathItemImplFactory> enemyPathItemImplFactory,
               std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
               Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
               std::shared_ptr<Application::Scores::IAwardImpl> awardImpl);

    std::shared_ptr<Spawning::PathItems::IItem<EnemyParameters>> Create(EnemyParameters parameters) override;

private:
    // Create dereferences it, so it must not be null.
    std::shared_ptr<IEnemyPathItemImplFactory> _enemyPathItemImplFactory;
    // Takes the dog as an item without parameters, a wider type than the one Create returns.
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> _instanceSetter;
    Platform::DI::Func<Application::Scores::IScoreProvider> _scoreProviderFunc;
    std::shared_ptr<Application::Scores::IAwardImpl> _awardImpl;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::PathItems
