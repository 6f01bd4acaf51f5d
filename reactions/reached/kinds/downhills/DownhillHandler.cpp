/*
 * Plays a downhill as a chain of awaited steps whose branch is settled by one tap. HandleAsync
 * obtains the timing and the ground level change once, picks a coroutine by the first and hands it
 * the second for its jump or fall. Within a branch the order of the statements is the order of
 * play. The hobo's kill and the final return to running are started without being awaited and
 * overlap whatever follows them.
 */
#include "reactions/reached/kinds/downhills/DownhillHandler.h"

#include <utility>

#include "core/utils/logs/KavuException.h"
#include "core/utils/types/CheckedCast.h"
#include "reactions/reached/kinds/ScopedGap.h"
#include "reactions/reached/kinds/ShownBar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Downhills {

namespace Async = Platform::Async;
using Hits::HitPlace;
using Timings::Pendulum::Timings::Timing;

DownhillHandler::DownhillHandler(std::shared_ptr<Spawning::Deactivation::IChaserProvider<HoboChaser>> chaserProvider,
                                 std::shared_ptr<IFallPresenter> fallPresenter,
                                 std::shared_ptr<IPlayerGameplayModePresenter> gameplayModePresenter,
                                 std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                                 std::shared_ptr<Animations::IPlayerAnimationPresenter> animationPresenter,
                                 std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                                 std::shared_ptr<Providers::IItemProvider> itemProvider,
                                 std::shared_ptr<IJumpProvider> jumpProvider,
                                 std::shared_ptr<Health::IDeathProvider> deathProvider,
                                 std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                                 Async::CancellationToken scopeCancellation)
    : _chaserProvider(std::move(chaserProvider)),
      _fallPresenter(std::move(fallPresenter)),
      _gameplayModePresenter(std::move(gameplayModePresenter)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _animationPresenter(std::move(animationPresenter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _itemProvider(std::move(itemProvider)),
      _jumpProvider(std::move(jumpProvider)),
      _deathProvider(std::move(deathProvider)),
      _animatorRouter(std::move(animatorRouter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> DownhillHandler::HandleAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    const auto downhill = Core::Utils::Types::CheckedCast<Downhill>(nextItem);
    const auto tap = AwaitShownBarAsync(*_userInputAwaiter, *downhill);
    const auto timing = co_await tap;
    _animatorRouter->SetCurrentState(PlayerState::DownhillSet);
    const auto run = _animationPresenter->Run(false)->Started();
    co_await run;
    // Read once, after the run has started, so that the jump and the fall work from the same
    // change.
    const auto groundLevelChange = _itemProvider->GetGroundLevelChange(downhill);
    if (timing == Timing::Perfect) {
        const auto jump = JumpDownAsync(downhill, groundLevelChange);
        co_await jump;
    } else if (timing == Timing::Bad) {
        const auto stumble = StumbleAsync(downhill, groundLevelChange);
        co_await stumble;
    } else {
        // Reached with a timing other than Perfect and Bad, by which point the animator state is
        // set and the run has started.
        throw Core::Utils::Logs::KavuException("Unexpected timing").SetData("degreeOfTiming", timing);
    }
}

Async::Task<> DownhillHandler::JumpDownAsync(std::shared_ptr<Downhill> downhill, std::int32_t groundLevelChange) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 1.0F, downhill, _scopeCancellation);
    co_await near;
    const auto jump = _jumpProvider->JumpAsync(2.0F, 6.0F, groundLevelChange);
    co_await jump;
    const auto roll = RollAndRunAsync();
    co_await roll;
    // Comes last, so an exception from the gap wait, the jump or the roll leaves the award
    // unshown.
    downhill->ShowScoreAward();
}

// With a chaser issued the steps are: gap 3.0, start the fail, launch the kill, gap 0.2, fall,
// play the fail to its end, return. Without one, the kill is skipped and the fall is followed by
// standing up and running on.
Async::Task<> DownhillHandler::StumbleAsync(std::shared_ptr<Downhill> downhill, std::int32_t groundLevelChange) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, 3.0F, downhill, _scopeCancellation);
    co_await near;
    const auto stumble = _animationPresenter->Fail(false)->Started();
    co_await stumble;
    const auto chaser = _chaserProvider->Get(0);
    if (chaser.IsIssued()) {
        // Not awaited, because the player has to reach the edge and fall while the hobo acts;
        // awaiting it would hold the fall back until KilledAsync had ended.
        KilledAsync(chaser.Chaser()).Forget();
    }
    const auto edge = AwaitGapInScopeAsync(*_gapAwaiter, 0.2F, downhill, _scopeCancellation);
    co_await edge;
    const auto fall = _fallPresenter->FallAsync(GroundSubLevel::Zero, groundLevelChange);
    co_await fall;
    // Asks the chaser result fetched before the fall instead of fetching a new one, so this exit
    // goes with the kill launched above. It has to precede the stand-up, or a player being killed
    // would get up and run.
    if (chaser.IsIssued()) {
        const auto lying = _animationPresenter->Fail(false)->Finished();
        co_await lying;
        co_return;
    }
    const auto standUp = _animationPresenter->Run(false)->Finished();
    co_await standUp;
    _gameplayModePresenter->RunAsync(true).Forget();
}

Async::Task<> DownhillHandler::RollAndRunAsync() {
    const auto roll = _animationPresenter->HitReact(HitPlace::Undefined, true)->Finished();
    co_await roll;
    // Forgotten, so JumpDownAsync moves on to the award as soon as the roll has finished.
    _gameplayModePresenter->RunAsync(false).Forget();
}

// May end after the handler has completed.
Async::Task<> DownhillHandler::KilledAsync(std::shared_ptr<HoboChaser> chaser) {
    const auto kill = chaser->KillPlayerNearDownhillAsync();
    co_await kill;
    // The scope may have been cancelled while the kill was playing; throwing here keeps a
    // cancelled scope from reporting a death.
    _scopeCancellation.ThrowIfCancellationRequested();
    _deathProvider->Die();
    _animationPresenter->Die(true);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Downhills
