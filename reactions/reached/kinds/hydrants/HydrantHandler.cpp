/*
 * Handles the player reaching a hydrant, from the wait for a tap to the kick and its aftermath.
 * HandleAsync prepares the hydrant and the animator and awaits the tap; only a Perfect one goes on
 * to KickAsync. The kick starts the music and water tasks without awaiting them, so both can still
 * be running when HandleAsync completes. In between, the course splits on whether a chaser was
 * issued.
 */
#include "reactions/reached/kinds/hydrants/HydrantHandler.h"

#include <utility>

#include "app/episodes/configs/base/IEpisodeAudio.h"
#include "core/utils/types/CheckedCast.h"
#include "platform/async/Waits.h"
#include "reactions/reached/kinds/ScopedGap.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Hydrants {

namespace Async = Platform::Async;
using Application::Episodes::Managers::IEpisodeManager;
using Timings::Pendulum::Timings::Timing;

HydrantHandler::HydrantHandler(
    std::shared_ptr<Spawning::Deactivation::IChaserProvider<ScorpionBossChaser>> chaserProvider,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Core::Animations::IKavuAnimator<>> animator, std::shared_ptr<IVelocityProvider> velocityProvider,
    std::shared_ptr<Timings::Input::IUserInputHandler> userInputHandler,
    std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
    std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
    std::shared_ptr<IPlayerCameraPresenter> cameraPresenter, std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
    std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
    std::shared_ptr<MusicController> music, Platform::DI::Func<IEpisodeManager> episodeManager,
    Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _animator(std::move(animator)),
      _velocityProvider(std::move(velocityProvider)),
      _userInputHandler(std::move(userInputHandler)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _animationPresenter(std::move(animationPresenter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _animatorRouter(std::move(animatorRouter)),
      _attackAnimationPresenter(std::move(attackAnimationPresenter)),
      _music(std::move(music)),
      _episodeManager(std::move(episodeManager)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> HydrantHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    const auto hydrant = Core::Utils::Types::CheckedCast<Hydrant>(nextItem);
    // Read once, so that the hydrant and the animator's mirror are given the same direction.
    const auto backward = _velocityProvider->BackwardDirection();
    hydrant->SetBackwardDirection(backward);
    _animator->EnableMirror(backward);
    hydrant->RegisterUserInputHandler(_userInputHandler);
    // Set before the tap is awaited, so the animator is in the hydrant's set whatever the timing
    // turns out to be.
    _animatorRouter->SetCurrentState(PlayerState::HydrantSet);
    const auto tap = _userInputAwaiter->AwaitUserInputAsync(hydrant->PendulumKind(), hydrant);
    const auto timing = co_await tap;
    // Any other timing ends the handling here, with no kick, no change of music and no call to the
    // chaser.
    if (timing == Timing::Perfect) {
        const auto kick = KickAsync(hydrant);
        co_await kick;
    }
}

Async::Task<> HydrantHandler::KickAsync(std::shared_ptr<Hydrant> hydrant) {
    // The camera takes the opposite flag: running backward passes false, running forward passes
    // true.
    _cameraPresenter->SetRunCamera(!_velocityProvider->BackwardDirection());
    const auto run = _animationPresenter->Run(false)->Started();
    co_await run;
    // The kick is asked for only after this wait for a gap of 1.0; asked for sooner, it would play
    // while the player is still running up.
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 1.0F, hydrant, _scopeCancellation);
    co_await near;
    const auto kick = _attackAnimationPresenter->Attack(true)->Started();
    co_await kick;
    // Not awaited, because it waits for the break itself and would hold up the moves below. The
    // episode is looked up now, at the kick, and handed over with the other arguments so that the
    // task needs nothing from the handler.
    PlayContextMusicAfterBreakAsync(hydrant, _episodeManager(), _music, _scopeCancellation).Forget();
    const auto chaser = _chaserProvider->Get(0);
    // Chaser() is used only behind this check; without an issued chaser the player simply runs on.
    if (chaser.IsIssued()) {
        chaser.Chaser()->ChaseBehindAsync().Forget();
        // The delays add up: the player turns 3000 ms after the chase starts, and the chaser is
        // sent to the hydrant 1000 ms later, about 4 seconds in.
        const auto lookBack = Async::Delay(3000, _scopeCancellation);
        co_await lookBack;
        _animationPresenter->Turn(false);
        const auto turned = Async::Delay(1000, _scopeCancellation);
        co_await turned;
        chaser.Chaser()->InteractWithHydrantAsync().Forget();
    } else {
        // The run is asked for only once the animator has entered HydrantSetRun, so that it does
        // not cut into the kick.
        const auto runSet = _animatorStateAwaiter->AwaitForStateStart(PlayerState::HydrantSetRun);
        co_await runSet;
        _animationPresenter->Run(false);
    }
    // Both branches meet here. With a chaser the water is turned off about 6 seconds after the
    // chase began: 3000 + 1000 + 2000 ms.
    StopWaterSound(hydrant).Forget();
}

Async::Task<> HydrantHandler::PlayContextMusicAfterBreakAsync(std::shared_ptr<Hydrant> hydrant,
                                                              std::shared_ptr<IEpisodeManager> episode,
                                                              std::shared_ptr<MusicController> music,
                                                              Async::CancellationToken scopeCancellation) {
    const auto broken = hydrant->AwaitBreakAsync();
    co_await broken;
    // Counted from the break and not from the kick, so the music follows the break by 2 seconds
    // however long the break took to come.
    const auto delay = Async::Delay(2000, scopeCancellation);
    co_await delay;
    Core::Utils::Types::CheckedCast<Application::Episodes::Configs::Base::IEpisodeAudio>(episode)->PlayContextMusic(
        std::move(music));
}

// Holds its own pointer to the hydrant across the delay and touches no member of the handler after
// it.
Async::Task<> HydrantHandler::StopWaterSound(std::shared_ptr<Hydrant> hydrant) {
    const auto delay = Async::Delay(2000, _scopeCancellation);
    co_await delay;
    hydrant->TurnOffWater();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Hydrants
