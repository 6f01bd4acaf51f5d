/*
 * Takes the player through one meeting with a dog: set the state, close in over two gaps with a
 * step between them, wait for the tap, then play the exchange its timing leads to. HandleAsync
 * awaits these in strict order, while two camera helpers, the sound and the intro camera run
 * beside it through Forget. The gaps narrow along the way, 19, 18 and then 3, and the gap waits
 * carry the scope token.
 */
#include "reactions/reached/kinds/enemies/dogs/DogHandler.h"

#include <utility>

#include "core/utils/types/CheckedCast.h"
#include "reactions/reached/kinds/ScopedGap.h"
#include "reactions/reached/kinds/ShownBar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Dogs {

namespace Async = Platform::Async;
using Persons::Enemies::Dogs::IDog;

DogHandler::DogHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                       std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                       std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                       std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                       std::shared_ptr<Scenarios::ITimingHandler> timingHandler,
                       std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                       std::shared_ptr<Sounds> soundController, Async::CancellationToken scopeCancellation)
    : _animatorRouter(std::move(animatorRouter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _playerCameraPresenter(std::move(playerCameraPresenter)),
      _animationPresenter(std::move(animationPresenter)),
      _timingHandler(std::move(timingHandler)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _soundController(std::move(soundController)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> DogHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    _animatorRouter->SetCurrentState(PlayerState::DogRivalSet);
    _soundController->PlayAsync(Audio::AtmosphereSoundKind::Tension, false).Forget();
    _playerCameraPresenter->SetDogIntroCameraAsync().Forget();
    const auto dog = Core::Utils::Types::CheckedCast<IDog>(nextItem);
    // Started before the approach because the dog's reaction has its own timing; awaiting it here
    // would hold the player back until the dog had reacted.
    SwitchDistantCameraAfterReactionAsync(dog).Forget();
    const auto approach = AwaitGapInScopeAsync(*_gapAwaiter, 19.0F, dog, _scopeCancellation);
    co_await approach;
    _playerCameraPresenter->SetFightPendulumCamera();
    const auto step = _animationPresenter->Forward()->Finished();
    co_await step;
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 18.0F, dog, _scopeCancellation);
    co_await near;
    // Started before the tap so that the wait for gap 3 runs beside the bar and the exchange;
    // awaited, it would delay the bar until the dog was that close.
    SwitchFightCameraAtGapAsync(dog).Forget();
    const auto tap = AwaitShownBarAsync(*_userInputAwaiter, *dog);
    const auto timing = co_await tap;
    const auto exchange = _timingHandler->HandleRunnerAsync(timing);
    const auto result = co_await exchange;
    // Any other outcome ends the meeting with no award and no further step.
    if (result.Outcome() == Scenarios::Outcome::PlayerWin) {
        dog->ShowScoreAward();
    }
}

Async::Task<> DogHandler::SwitchDistantCameraAfterReactionAsync(std::shared_ptr<IDog> dog) {
    const auto reacted = dog->AwaitNextItemHandledAsync();
    co_await reacted;
    // The wait above takes no token, so the scope may have ended meanwhile; throwing here keeps a
    // late reaction from moving the camera.
    _scopeCancellation.ThrowIfCancellationRequested();
    _playerCameraPresenter->SetDogDistantCamera();
}

Async::Task<> DogHandler::SwitchFightCameraAtGapAsync(std::shared_ptr<IDog> dog) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 3.0F, dog, _scopeCancellation);
    co_await near;
    _scopeCancellation.ThrowIfCancellationRequested();
    _playerCameraPresenter->SetFightCameraAsync().Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Dogs
