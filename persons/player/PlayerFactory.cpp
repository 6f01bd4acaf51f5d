/*
 * Keeps the parts of the player's scope and builds players from them on request. Create joins
 * those parts with the parameters of the one player asked for, publishes the result through the
 * instance setter and returns the same object. Since the parts are shared, two calls give two
 * players that drive the same animator, runner and weapon controller, though each has a played
 * gate of its own.
 */
#include "persons/player/PlayerFactory.h"

#include <utility>

#include "persons/player/Player.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

PlayerFactory::PlayerFactory(
    std::shared_ptr<Core::Animations::IKavuAnimator<State>> animator,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<State>> animatorStateAwaiter,
    std::shared_ptr<Core::Animations::IAnimatorStateProvider<State>> animatorStateProvider,
    std::shared_ptr<ICameraLookAtAndFollowTransformImpl> cameraLookAtAndFollowTransform,
    std::shared_ptr<Fightings::ICanFightImpl> canFightImpl, std::shared_ptr<IFallPresenterImpl> fallPresenterImpl,
    std::shared_ptr<ISceneObjectController> sceneObjectController,
    std::shared_ptr<Core::DI::Instances::IInstanceSetter<Spawning::PathItems::IItem<>>> instanceSetter,
    std::shared_ptr<PathItems::IPersonImplFactory> personImplFactory, std::shared_ptr<IPlayerRunnerImpl> playerRunner,
    Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc,
    std::shared_ptr<Weapons::IWeaponController> weaponController,
    std::shared_ptr<IAnimationSoundController> animationSoundController, Platform::Async::CancellationToken scopeToken)
    : _animator(std::move(animator)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _animatorStateProvider(std::move(animatorStateProvider)),
      _cameraLookAtAndFollowTransform(std::move(cameraLookAtAndFollowTransform)),
      _canFightImpl(std::move(canFightImpl)),
      _fallPresenterImpl(std::move(fallPresenterImpl)),
      _sceneObjectController(std::move(sceneObjectController)),
      _instanceSetter(std::move(instanceSetter)),
      _personImplFactory(std::move(personImplFactory)),
      _playerRunner(std::move(playerRunner)),
      _scoreProviderFunc(std::move(scoreProviderFunc)),
      _weaponController(std::move(weaponController)),
      _animationSoundController(std::move(animationSoundController)),
      _scopeToken(std::move(scopeToken)) {}

std::shared_ptr<Spawning::PathItems::IItem<PlayerFactory::Parameters>> PlayerFactory::Create(Parameters parameters) {
    // The stored pointers are copied, not moved, so a further call still finds them set. The
    // person factory is dereferenced here and must not be null. Player takes its arguments in
    // another order than the members are declared in.
    auto player = std::make_shared<Player>(parameters, *_personImplFactory, _animatorStateProvider, _fallPresenterImpl,
                                           _cameraLookAtAndFollowTransform, _animator, _sceneObjectController,
                                           _weaponController, _canFightImpl, _animatorStateAwaiter, _scoreProviderFunc,
                                           _playerRunner, _animationSoundController, _scopeToken);
    // Set comes after construction, so a reader of the scope's item does not meet a half-built
    // player, and before the return, so the caller can count on the item being published.
    _instanceSetter->Set(player);
    return player;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
