/*
 * Runs the giant encounter as one chain of awaited steps: reach the bar's gap, take the tap, play
 * the exchange, fight, then close the story. Two pieces run beside that chain, the giant's own
 * reaction and the fight camera's wait. The steps must keep this order, since the later ones
 * depend on the position or the result left by the earlier ones. A timing other than Perfect or a
 * fight not won leaves the chain early.
 */
#include "reactions/reached/kinds/enemies/bosses/giant/GiantBossHandler.h"

#include <utility>

#include "core/utils/types/CheckedCast.h"
#include "platform/async/Waits.h"
#include "reactions/reached/kinds/ScopedGap.h"
#include "reactions/reached/kinds/ShownBar.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant {

namespace Async = Platform::Async;
using HospitalStreet::Persons::Giants::IGiant;
using Timings::Pendulum::Timings::Timing;

GiantBossHandler::GiantBossHandler(std::shared_ptr<Core::Animations::IAnimatorRouter<PlayerState>> animatorRouter,
                                   std::shared_ptr<Timings::Input::IUserInputAwaiter> userInputAwaiter,
                                   std::shared_ptr<Gaps::IGapAwaiter> gapAwaiter,
                                   std::shared_ptr<Scenarios::ITimingHandler> timingHandler,
                                   std::shared_ptr<Fightings::IFightingFactory> fightingFactory,
                                   std::shared_ptr<IPlayerCameraPresenter> playerCameraPresenter,
                                   std::shared_ptr<UI::TheEnd::ITheEndPresenter> theEndPresenter,
                                   std::shared_ptr<Core::Animations::IKavuAnimator<>> animator,
                                   Async::CancellationToken scopeCancellation)
    : ItemHandler(std::move(animatorRouter)),
      _userInputAwaiter(std::move(userInputAwaiter)),
      _gapAwaiter(std::move(gapAwaiter)),
      _timingHandler(std::move(timingHandler)),
      _fightingFactory(std::move(fightingFactory)),
      _playerCameraPresenter(std::move(playerCameraPresenter)),
      _theEndPresenter(std::move(theEndPresenter)),
      _animator(std::move(animator)),
      _scopeCancellation(std::move(scopeCancellation)) {}

// A plain function: a reached item that is not the giant fails before anything else happens.
Async::Task<> GiantBossHandler::HandleInternalAsync(std::shared_ptr<Spawning::PathItems::IItem<>> nextItem) {
    return MeetAsync(Core::Utils::Types::CheckedCast<IGiant>(nextItem));
}

// The giant is taken by value, so the coroutine's frame owns it through the waits, including the
// bar, which gets only a reference.
Async::Task<> GiantBossHandler::MeetAsync(std::shared_ptr<IGiant> giant) {
    giant->AwaitNextItemPassedAsync().Forget();
    // Started before the bar's own wait so that both gaps are watched together: as the gap shrinks
    // past 15 the camera switches while this method still waits for 12.
    SwitchFightCameraAtGapAsync(giant).Forget();
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, BarGap, giant, _scopeCancellation);
    co_await near;
    const auto tap = AwaitShownBarAsync(*_userInputAwaiter, *giant);
    const auto timing = co_await tap;
    // The exchange is played to its end for any timing, and only then is the Perfect check made.
    const auto exchange = _timingHandler->HandleRunnerAsync(timing);
    co_await exchange;
    if (timing != Timing::Perfect) {
        co_return;
    }
    const auto fight = _fightingFactory->FightAsync(giant);
    const auto outcome = co_await fight;
    if (outcome != Scenarios::Outcome::PlayerWin) {
        co_return;
    }
    const auto end = EndTheStoryAsync();
    co_await end;
}

Async::Task<> GiantBossHandler::SwitchFightCameraAtGapAsync(std::shared_ptr<IGiant> giant) {
    const auto near = AwaitGapInScopeAsync(*_gapAwaiter, FightCameraGap, std::move(giant), _scopeCancellation);
    co_await near;
    // A scope that ended between the gap being reached and this line stops here, leaving the
    // camera untouched.
    _scopeCancellation.ThrowIfCancellationRequested();
    _playerCameraPresenter->SetFightCameraAsync().Forget();
}

// The player's pose is frozen as the closing sequence starts; the handler does not wait for it.
Async::Task<> GiantBossHandler::EndTheStoryAsync() {
    // The pause carries the scope's token, so it does not outlast the player.
    const auto pause = Async::Delay(TheEndDelayMilliseconds, _scopeCancellation);
    co_await pause;
    _theEndPresenter->ShowAsync().Forget();
    _animator->SetEnabled(false);
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Giant
