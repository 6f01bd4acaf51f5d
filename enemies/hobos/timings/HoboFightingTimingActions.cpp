/*
 * Finishes off a player the hobo has beaten in a fight. The order matters: the player must first
 * be out of the kill gap, then the fight and kill animations start in turn, and the blow falls
 * once the gap is matched. One gap awaiter serves both waits, so leaving and reaching are judged
 * by the same measure.
 */
#include "enemies/hobos/timings/HoboFightingTimingActions.h"

#include <utility>

#include "enemies/hobos/shared/KillGapPoll.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings {

// The base is built before the members, so the arguments needed by both are copied to it and moved
// only afterwards; moving them into the base would leave the pointers here null.
HoboFightingTimingActions::HoboFightingTimingActions(
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    Platform::DI::Func<Players::IPlayer> playerFactory,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
    std::shared_ptr<Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
    Platform::Async::CancellationToken scopeToken)
    : EnemyFightingTimingActions(canAttackImpl, std::move(playerFactory), animationPresenter,
                                 std::move(fightingAttackGapAwaiterFactory), std::move(enemyAnimationSoundController),
                                 scopeToken),
      _canAttackImpl(std::move(canAttackImpl)),
      _animationPresenter(std::move(animationPresenter)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _scopeToken(std::move(scopeToken)) {}

Platform::Async::Task<> HoboFightingTimingActions::KillAsync(std::shared_ptr<Players::IPlayer> player) {
    const auto killGap = _attackGapAwaiterFactory->Create(State::KillFightSetRun);
    auto leftGap = Shared::AwaitOutOfKillGapAsync(killGap, player, _scopeToken);
    co_await leftGap;
    const auto fight = _animationPresenter->Fight();
    auto fightStarted = fight->Started();
    co_await fightStarted;
    const auto kill = _animationPresenter->Kill(false);
    auto killStarted = kill->Started();
    co_await killStarted;
    auto inReach = killGap->AwaitGapAsync(player);
    co_await inReach;
    // The tasks of the blow are dropped, so nothing here waits for it to play out.
    _canAttackImpl->Kill();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Timings
