/*
 * Ends an episode at its check point: saves the keys of the run and plays one of three endings
 * according to the door state that the save returns. Unlocked and Closed share the strike at the
 * padlocks and part afterwards, one to the next episode and the other to a failure and a teleport;
 * Opened skips the strike. Each ending covers the screen with a fade before it asks for a load.
 * The waits by delay and by gap carry the scope's token, so they can end with the player's scope.
 */
#include "reactions/reached/kinds/check_points/CheckPointHandler.h"

#include <utility>

#include "app/episodes/configs/base/INavigation.h"
#include "app/keys/IKeysProvider.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "platform/async/Waits.h"
#include "reactions/reached/kinds/ScopedGap.h"
#include "reactions/reached/kinds/check_points/DoorState.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints {

namespace Async = Platform::Async;
using Application::Episodes::Playthrough::TeleportKind;
using Core::Utils::Types::CheckedCast;

CheckPointHandler::CheckPointHandler(
    std::shared_ptr<UI::Fading::IFadingScreenController> fadingScreenController,
    std::shared_ptr<Scenes::Loaders::ISceneLoader> sceneLoader,
    std::shared_ptr<Animations::IPlayerAnimationPresenter> playerAnimationPresenter,
    Platform::DI::Func<EpisodeManager> episodeManagerFunc,
    std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter, std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
    Platform::DI::Func<NextEpisodeLoader> nextEpisodeLoaderFactory,
    std::shared_ptr<Application::ITeleportPresenterFactory> teleportPresenterFactory,
    Platform::DI::Func<PlaythroughProvider> playthroughProviderFunc,
    Platform::DI::Func<AnalyticsLogger> episodeAnalyticsLoggerFunc, std::shared_ptr<MusicController> musicController,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    Async::CancellationToken scopeCancellation)
    : _fadingScreenController(std::move(fadingScreenController)),
      _sceneLoader(std::move(sceneLoader)),
      _playerAnimationPresenter(std::move(playerAnimationPresenter)),
      _episodeManagerFunc(std::move(episodeManagerFunc)),
      _playerCameraPresenter(std::move(playerCameraPresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _animatorRouter(std::move(animatorRouter)),
      _attackAnimationPresenter(std::move(attackAnimationPresenter)),
      _nextEpisodeLoaderFactory(std::move(nextEpisodeLoaderFactory)),
      _teleportPresenterFactory(std::move(teleportPresenterFactory)),
      _playthroughProviderFunc(std::move(playthroughProviderFunc)),
      _episodeAnalyticsLoggerFunc(std::move(episodeAnalyticsLoggerFunc)),
      _musicController(std::move(musicController)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> CheckPointHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    // Music and analytics are closed on every arrival, whatever the doors answer. The log call
    // also comes before Save(), which changes the key count.
    _musicController->Stop();
    _episodeAnalyticsLoggerFunc()->LogEpisodeEnd();
    const auto checkPoint = CheckedCast<CheckPoint>(nextItem);
    _animatorRouter->SetCurrentState(PlayerState::CheckPointSet);
    const auto episodeManager = _episodeManagerFunc();
    // The same episode manager seen through a second interface, so the object has to implement
    // both.
    const auto keys = CheckedCast<Application::Keys::IKeysProvider>(episodeManager);
    // Save() resets the run's count: the padlocks get the keys of this run, not the banked total.
    const auto collectedKeys = keys->CollectedCount();
    // One call both banks the keys and gives the doors' answer, so it must be made once for each
    // arrival.
    const auto doorState = keys->Save();
    const auto playthrough = _playthroughProviderFunc();
    if (doorState == DoorState::Unlocked) {
        // The teleport mark is cleared here and in the Opened ending. The Closed ending leaves it
        // as it is and departs by teleport.
        playthrough->SetTeleported(TeleportKind::None);
        const auto unlock = TryUnlockAsync(checkPoint, collectedKeys);
        co_await unlock;
        const auto enter = EnterAndGoToNextEpisodeAsync(checkPoint);
        co_await enter;
    } else if (doorState == DoorState::Closed) {
        const auto unlock = TryUnlockAsync(checkPoint, collectedKeys);
        co_await unlock;
        const auto leave = ReturnToCurrentEpisodeAsync(episodeManager);
        co_await leave;
    } else if (doorState == DoorState::Opened) {
        const auto open = OpenAndReturnAsync(checkPoint, playthrough);
        co_await open;
    } else {
        // A state beyond the three has no ending to play, so it is raised as an error with the
        // value attached rather than leaving the player at the doors.
        throw Core::Utils::Logs::KavuException("Unexpected door state").SetData("doorState", doorState);
    }
}

// Used both when the keys suffice and when they do not: the padlocks get the count, and what
// follows is up to the caller.
Async::Task<> CheckPointHandler::TryUnlockAsync(std::shared_ptr<CheckPoint> checkPoint, std::int32_t collectedKeys) {
    // Requested before the run-up and awaited last, so the method returns only when both the
    // strike and the padlocks are done.
    const auto padlocks = checkPoint->UnlockAsync(collectedKeys);
    // The check point's reach gap is 18, and this wait ends once it is at most 10 ahead.
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, GapToUnlock, checkPoint, _scopeCancellation);
    co_await near;
    const auto strike = _attackAnimationPresenter->Attack(false)->Finished();
    co_await strike;
    co_await padlocks;
}

Async::Task<> CheckPointHandler::EnterAndGoToNextEpisodeAsync(std::shared_ptr<CheckPoint> checkPoint) {
    // Holds the scene between the strike and the opening of the doors.
    const auto beforeDoors = Async::Delay(3000, _scopeCancellation);
    co_await beforeDoors;
    _playerCameraPresenter->SetFightPendulumCamera();
    const auto doors = checkPoint->OpenAsync(false);
    co_await doors;
    // The walk is requested once and its handle kept, because two waits follow it: the start of
    // the victory state, then the finish of this same walk.
    const auto walkIn = _playerAnimationPresenter->Forward();
    const auto victory = _animatorStateAwaiter->AwaitForStateStart(PlayerState::CheckPointSetVictory);
    co_await victory;
    const auto walkedIn = walkIn->Finished();
    co_await walkedIn;
    const auto beforeFade = Async::Delay(2000, _scopeCancellation);
    co_await beforeFade;
    // The fade is awaited first, so the screen is covered by the time the next episode begins to
    // load.
    const auto fade = _fadingScreenController->ShowAsync();
    co_await fade;
    // The loader is obtained only now, and unlike the loads of the other two endings this one is
    // awaited.
    const auto load = _nextEpisodeLoaderFactory()->LoadNextEpisodeAsync();
    co_await load;
}

// Gets the episode manager that HandleAsync already holds, so the navigation question below is put
// to the object that saved the keys.
Async::Task<> CheckPointHandler::ReturnToCurrentEpisodeAsync(std::shared_ptr<EpisodeManager> episodeManager) {
    // Waits for the failure to start and not to finish; the delay after it sets how long it is
    // seen before the teleport.
    const auto fail = _playerAnimationPresenter->Fail(false)->Started();
    co_await fail;
    const auto beforeTeleport = Async::Delay(2000, _scopeCancellation);
    co_await beforeTeleport;
    const auto teleport =
        _teleportPresenterFactory->Create(Application::TeleportationKind::Departure)->TeleportAsync(false);
    co_await teleport;
    const auto beforeFade = Async::Delay(2000, _scopeCancellation);
    co_await beforeFade;
    const auto fade = _fadingScreenController->ShowAsync();
    co_await fade;
    // A failed tutorial goes back into gameplay, any other episode to the safe space. Neither load
    // is awaited, so the handler completes once the load has been requested.
    if (CheckedCast<Application::Episodes::Configs::Base::INavigation>(episodeManager)->IsTutorial()) {
        _sceneLoader->LoadGameplayAsync().Forget();
    } else {
        _sceneLoader->LoadSafeSpaceAsync().Forget();
    }
}

Async::Task<> CheckPointHandler::OpenAndReturnAsync(std::shared_ptr<CheckPoint> checkPoint,
                                                    std::shared_ptr<PlaythroughProvider> playthrough) {
    // Runs beside the fade. Awaiting it here would hold the return to the hub until the doors had
    // fully opened.
    SwitchCameraWhenOpenedAsync(checkPoint).Forget();
    const auto beforeFade = Async::Delay(2000, _scopeCancellation);
    co_await beforeFade;
    const auto fade = _fadingScreenController->ShowAsync();
    co_await fade;
    // Cleared before the load is requested, so the hub does not start with an old teleport mark.
    playthrough->SetTeleported(TeleportKind::None);
    _sceneLoader->LoadSafeSpaceAsync().Forget();
}

// The doors take longer than the fade: by the time they have opened the hub is loading and the player's scope may
// be gone, with its camera.
Async::Task<> CheckPointHandler::SwitchCameraWhenOpenedAsync(std::shared_ptr<CheckPoint> checkPoint) {
    // Both are copied into the coroutine's frame before the first wait. After it nothing goes
    // through this, as the handler may have been destroyed by then; reading the members at that
    // point would touch freed memory.
    const auto cameraPresenter = _playerCameraPresenter;
    const auto scopeCancellation = _scopeCancellation;
    const auto doors = checkPoint->OpenAsync(true);
    co_await doors;
    // Has to stay between the wait and the camera call: with the scope cancelled it throws, and
    // the camera is left alone.
    scopeCancellation.ThrowIfCancellationRequested();
    cameraPresenter->SetKillNearWallCamera();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints
