/*
 * Declares the link between the container and the spawning code: the container supplies the
 * constructor's arguments by the Inject list, and spawning asks for players through the path-item
 * factory interface. The factory gathers everything a Player needs except the parameters, which
 * arrive with each Create call. Nothing is built until then, and the factory keeps no member for
 * the players it has made; the instance setter and the caller receive them.
 */
#pragma once

#include <memory>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/scores/IScoreProvider.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/persons/PersonParameters.h"
#include "persons/IAnimationSoundController.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "persons/fightings/ICanFight.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "persons/player/IPlayerRunner.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/async/Cancellation.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

// The path-item factory of the player's item scope: each player it makes shares the scope's parts and is
// published as the scope's own item, so the scope's services that read their item see the player.
class PlayerFactory : public virtual Spawning::PathItems::Factories::Common::IPathItemFactory<
                          Spawning::PathItems::Factories::Persons::PersonParameters>,
                      public virtual Platform::Engine::Managed {
public:
    using State = Generated::Enums::Animators::States::PlayerAnimatorState;
    using Parameters = Spawning::PathItems::Factories::Persons::PersonParameters;
    using Interfaces = Platform::DI::List<Spawning::PathItems::Factories::Common::IPathItemFactory<Parameters>>;
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<State>>,
                           std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>>,
                           std::shared_ptr<Core::Animations::IAnimatorStateProvider<State>>,
                           std::shared_ptr<ICameraLookAtAndFollowTransformImpl>,
                           std::shared_ptr<Fightings::ICanFightImpl>, std::shared_ptr<IFallPresenterImpl>,
                           std::shared_ptr<ISceneObjectController>,
                           std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>>,
                           std::shared_ptr<PathItems::IPersonImplFactory>, std::shared_ptr<IPlayerRunnerImpl>,
                           Platform::DI::Func<Application::Scores::IScoreProvider>,
                           std::shared_ptr<Weapons::IWeaponController>, std::shared_ptr<IAnimationSoundController>,
                           Platform::Async::CancellationToken>;

    // The arguments stand in the same order and have the same types as the Inject list above, so a
    // change to one has to be made in the other as well. The default for the token lets code that
    // builds the factory by hand leave it out.
    PlayerFactory(std::shared_ptr<Core::Animations::IKavuAnimator<State>> animator,
                  std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
                  std::shared_ptr<Core::Animations::IAnimatorStateProvider<State>> animatorStateProvider,
                  std::shared_ptr<ICameraLookAtAndFollowTransformImpl> cameraLookAtAndFollowTransform,
                  std::shared_ptr<Fightings::ICanFightImpl> canFightImpl,
                  std::shared_ptr<IFallPresenterImpl> fallPresenterImpl,
                  std::shared_ptr<ISceneObjectController> sceneObjectController,
                  std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
                  std::shared_ptr<PathItems::IPersonImplFactory> personImplFactory,
                  std::shared_ptr<IPlayerRunnerImpl> playerRunner,
                  Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
                  std::shared_ptr<Weapons::IWeaponController> weaponController,
                  std::shared_ptr<IAnimationSoundController> animationSoundController,
                  Platform::Async::CancellationToken scopeToken = {});

    // Makes a new player and publishes it before handing it back.
    std::shared_ptr<Spawning::PathItems::IItem<Parameters>> Create(Parameters parameters) override;

private:
    // Player enables it when the character comes into play, plays the rescue's state on it and
    // slows it down for slow motion.
    std::shared_ptr<Core::Animations::IKavuAnimator<State>> _animator;
    // Lets Player wait for the start of InitialSetRunLookBack, which marks the end of standing up.
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> _animatorStateAwaiter;
    // Answers Player's question about its current state; the rescue initialises it before playing
    // a state.
    std::shared_ptr<Core::Animations::IAnimatorStateProvider<State>> _animatorStateProvider;
    std::shared_ptr<ICameraLookAtAndFollowTransformImpl> _cameraLookAtAndFollowTransform;
    // Receives the three ways of going into a fight and the one of finishing it, with nothing
    // added by Player on the way.
    std::shared_ptr<Fightings::ICanFightImpl> _canFightImpl;
    std::shared_ptr<IFallPresenterImpl> _fallPresenterImpl;
    // Player needs it for the rescue alone, to make the scene object active before the animator is
    // used.
    std::shared_ptr<ISceneObjectController> _sceneObjectController;
    // The one part that stays with the factory and is not passed to Player. It is typed on the
    // item without parameters, while Create returns the item with them, so the same player is seen
    // through two different interfaces.
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> _instanceSetter;
    // Player receives it by reference for building its base class, so it has to be valid when
    // Create runs.
    std::shared_ptr<PathItems::IPersonImplFactory> _personImplFactory;
    std::shared_ptr<IPlayerRunnerImpl> _playerRunner;
    // Held as a function, not as a provider: Player calls it at the moment an award is booked, so
    // no provider is fetched while the player is being made.
    Platform::DI::Func<Application::Scores::IScoreProvider> _scoreProviderFunc;
    std::shared_ptr<Weapons::IWeaponController> _weaponController;
    std::shared_ptr<IAnimationSoundController> _animationSoundController;
    // Each player made here ties its own gate to this token, so the end of the scope cancels
    // whichever gates are still shut and also ends a start that is waiting for its next frame.
    Platform::Async::CancellationToken _scopeToken;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
