/*
 * Declares the factory that turns boss parameters into a boss item, together with the type lists
 * that describe it to dependency injection. Of its ten dependencies, seven are grouped as the
 * parts copied into each boss, and the other three serve the creation itself: one feeds the enemy
 * base, one publishes the result and one places it. The factory holds them all for its whole life,
 * so it can create more than once.
 */
#pragma once

#include <memory>

#include "animation/overrides/IAnimatorControllerProvider.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "enemies/bosses/scorpion/path_items/ITopOfBuildingPositioner.h"
#include "enemies/bosses/scorpion/path_items/Scorpion.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems {

// The path-item factory of the boss's item scope: each boss it makes is published as the scope's own item before
// it is handed back, so the scope's services that read their item see the boss.
class ScorpionBossFactory final
    : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<Scorpion::Parameters>,
      public virtual Platform::Engine::Managed {
public:
    using Interfaces =
        Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<Scorpion::Parameters>>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<IEnemyPathItemImplFactory>,
                           std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>>,
                           Platform::DI::Func<Players::IPlayer>,
                           std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<
                               Generated::Animators::Clips::ScorpionBossAnimatorOverride>>,
                           std::shared_ptr<Presenters::IScorpionBossPresenter>,
                           std::shared_ptr<Chasers::IScorpionBossChaserImpl>, std::shared_ptr<Fightings::ICanFightImpl>,
                           std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>,
                           std::shared_ptr<IPersonPresenterImpl>, std::shared_ptr<ITopOfBuildingPositioner>>;

    // Inject names the same ten types in the same order as these parameters. A new dependency has
    // to be added to both, and also to ScorpionParts if the boss itself is to use it.
    ScorpionBossFactory(
        std::shared_ptr<IEnemyPathItemImplFactory> enemyPathItemImplFactory,
        std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
        Platform::DI::Func<Players::IPlayer> playerFunc,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<
            Generated::Animators::Clips::ScorpionBossAnimatorOverride>>
            animatorControllerProvider,
        std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter,
        std::shared_ptr<Chasers::IScorpionBossChaserImpl> chaser,
        std::shared_ptr<Fightings::ICanFightImpl> canFightImpl,
        std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>
            fightingPendulumKindProviderImpl,
        std::shared_ptr<IPersonPresenterImpl> personPresenter,
        std::shared_ptr<ITopOfBuildingPositioner> topOfBuildingPositioner);

    // Makes a new boss on each call and keeps no pointer to it here; the caller and whatever the
    // instance setter does with it decide how long it lives.
    std::shared_ptr<Spawning::PathItems::IItem<Scorpion::Parameters>> Create(Scorpion::Parameters parameters) override;

private:
    // Handed to the boss's constructor by reference, so it must not be null when Create runs.
    std::shared_ptr<IEnemyPathItemImplFactory> _enemyPathItemImplFactory;
    // Takes the boss as a plain item, while Create returns the same object as an item with boss
    // parameters.
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> _instanceSetter;
    // Copied for each boss and never moved from; moving it would leave the next boss with empty
    // pointers.
    ScorpionParts _parts;
    // Used by the boss only while it is being constructed.
    std::shared_ptr<ITopOfBuildingPositioner> _topOfBuildingPositioner;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems
