/*
 * Plays the wall encounter, where the timing of one tap decides between climbing and bumping.
 * HandleAsync starts the run for either result, then hands over to ClimbAsync or BumpAsync, each
 * with its own gap to wait for. BumpAsync also starts two side tasks, one for the camera and one
 * for the chaser's kill, which run beside the main animation sequence. Both check the player's
 * scope after their wait, because nobody awaits them.
 */
#include "reactions/reached/kinds/walls/WallHandler.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "reactions/reached/kinds/ScopedGap.h"
#include "reactions/reached/kinds/ShownBar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Walls {

namespace Async = Platform::Async;
using Timings::Pendulum::Timings::Timing;
using Traps::Walls::PathItems::IWall;

WallHandler::WallHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
                         std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                         std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
                         std::shared_ptr<IPlayerCameraPresenter> cameraPresenter,
                         std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                         std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                         std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                         std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                         Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _gameplayModePresenter(std::move(gameplayModePresenter)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _cameraPresenter(std::move(cameraPresenter)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _animationPresenter(std::move(animationPresenter)),
      _animatorRouter(std::move(animatorRouter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> WallHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    const auto wall = Core::Utils::Types::CheckedCast<IWall>(nextItem);
    _animatorRouter->SetCurrentState(PlayerState::WallSet);
    const auto tap = AwaitShownBarAsync(*_userInputAwaiter, *wall);
    const auto timing = co_await tap;
    // Started before the timing is looked at, so the player is already running in both branches.
    const auto run = _animationPresenter->Run(false)->Started();
    co_await run;
    if (timing == Timing::Perfect) {
        const auto climb = ClimbAsync(wall);
        co_await climb;
    } else if (timing == Timing::Bad) {
        const auto bump = BumpAsync(wall);
        co_await bump;
    } else {
        // Perfect and Bad are the only results a wall accepts; anything else is reported as an
        // error with the timing attached.
        throw Core::Utils::Logs::KavuException("Unexpected timing.").SetData("timing", timing);
    }
}

Async::Task<> WallHandler::ClimbAsync(std::shared_ptr<IWall> wall) {
    // The climb begins at 2.2, slightly farther out than the bump at 1.9.
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 2.2F, wall, _scopeCancellation);
    co_await near;
    // The result is not awaited, so handling ends while the climb may still be playing.
    _animationPresenter->Dodge(Hits::HitPlace::Undefined, true);
}

Async::Task<> WallHandler::BumpAsync(std::shared_ptr<IWall> wall) {
    // Runs beside the wait below. With the gap shrinking from 10, the camera changes at 8 and the
    // bump follows at 1.9.
    SwitchKillNearWallCameraAtGapAsync(wall).Forget();
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 1.9F, wall, _scopeCancellation);
    co_await near;
    _cameraPresenter->SetKillNearWallCamera();
    // Fetched once and used again after the animations, so the kill and the choice of ending rest
    // on the same chaser.
    const auto chaser = _chaserProvider->Get(0);
    if (chaser.IsIssued()) {
        // Started ahead of the fail animation, so its wait for the turn is in place before the
        // turn can begin.
        KillOnTurnInStandUpAsync(chaser.Chaser()).Forget();
    }
    const auto bump = _animationPresenter->Fail(true)->Started();
    co_await bump;
    // The two waits follow the order in which the states play: first the stop, then the turn while
    // standing up.
    const auto stop = _animatorStateAwaiter->AwaitForStateAnimationFinish(PlayerState::FailWallSetStop);
    co_await stop;
    const auto standUp = _animatorStateAwaiter->AwaitForStateAnimationFinish(PlayerState::FailWallSetTurnInStandUp);
    co_await standUp;
    // With no chaser the player runs on, and the closing camera and animation are skipped.
    if (!chaser.IsIssued()) {
        _gameplayModePresenter->RunAsync(true).Forget();
        co_return;
    }
    _cameraPresenter->SetEnemyBehindCamera();
    const auto taunt = _animationPresenter->Fail(false)->Finished();
    co_await taunt;
}

Async::Task<> WallHandler::SwitchKillNearWallCameraAtGapAsync(std::shared_ptr<IWall> wall) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 8.0F, wall, _scopeCancellation);
    co_await near;
    // The scope may have ended during the wait; throwing here leaves the camera untouched in that
    // case.
    _scopeCancellation.ThrowIfCancellationRequested();
    _cameraPresenter->SetKillNearWallCamera();
}

Async::Task<> WallHandler::KillOnTurnInStandUpAsync(std::shared_ptr<HoboChaser> chaser) {
    const auto turn = _animatorStateAwaiter->AwaitForStateStart(PlayerState::FailWallSetTurnInStandUp);
    co_await turn;
    // Same check as in the camera task: a kill must not start for a player whose scope is over.
    _scopeCancellation.ThrowIfCancellationRequested();
    chaser->KillNearWallAsync().Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Walls
