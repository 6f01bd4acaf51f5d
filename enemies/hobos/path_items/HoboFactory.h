/*
 * Declares the factory that turns spawn parameters into a finished hobo behind the common path
 * item factory interface. The container reads what to pass in from Inject and what the class is
 * offered as from Interfaces. The collaborators arrive once, are kept for the factory's life and
 * are reused by each hobo it makes, so hobos of one factory share the same positioner, chaser,
 * animator and the rest.
 */
#pragma once

#include <memory>

#include "core/di/instances/IInstanceSetter.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "enemies/hobos/path_items/Hobo.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems {

// Makes the hobo of its scope from the spawn parameters and publishes it as the scope's current item.
class HoboFactory final : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                              Spawning::PathItems::Factories::Enemies::EnemyParameters>,
                          public virtual Platform::Engine::Managed {
public:
    using Parameters = Spawning::PathItems::Factories::Enemies::EnemyParameters;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<Parameters>>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<IEnemyPathItemImplFactory>,
        std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>>,
        std::shared_ptr<Deactivation::Activators::Positioning::IPositioner>, std::shared_ptr<Chasers::IHoboChaserImpl>,
        std::shared_ptr<Fightings::ICanFightImpl>, std::shared_ptr<Core::Animations::IKavuAnimator<>>,
        std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>,
        std::shared_ptr<Application::Scores::IAwardImpl>, Platform::DI::Func<Application::Scores::IScoreProvider>,
        std::shared_ptr<IAnimationSoundController>>;

    // The arguments follow the Inject list above type for type; a dependency added, dropped or
    // moved in one has to change in the other, and in HoboParts if the hobo itself uses it.
    HoboFactory(std::shared_ptr<IEnemyPathItemImplFactory> enemyPathItemImplFactory,
                std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
                std::shared_ptr<Deactivation::Activators::Positioning::IPositioner> positioner,
                std::shared_ptr<Chasers::IHoboChaserImpl> hoboChaser,
                std::shared_ptr<Fightings::ICanFightImpl> canFightImpl,
                std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>
                    fightingPendulumKindProviderImpl,
                std::shared_ptr<Application::Scores::IAwardImpl> awardImpl,
                Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
                std::shared_ptr<IAnimationSoundController> animationSoundController);

    // Returns the hobo as an item that can be reused with new EnemyParameters; the caller shares
    // ownership of it with whatever the instance setter keeps.
    std::shared_ptr<Spawning::PathItems::IItem<Parameters>> Create(Parameters parameters) override;

private:
    // Passed to each new hobo by reference, not as a shared pointer, so the hobo's constructor is
    // lent it rather than given a share in it.
    std::shared_ptr<IEnemyPathItemImplFactory> _enemyPathItemImplFactory;
    // Takes items under the parameterless IItem<> type, so readers of the current item need not
    // know that it is a hobo.
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> _instanceSetter;
    // The template copied into each hobo; copying shares the parts themselves and duplicates just
    // the pointers.
    HoboParts _parts;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems
