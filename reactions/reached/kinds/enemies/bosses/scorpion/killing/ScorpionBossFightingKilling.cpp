/*
 * Plays the finishing sequence on the beaten boss as two rounds of the same shape: start a run,
 * wait for reach, strike, and let the strike end. KillEnemyAsync orders the rounds and the pause
 * between them, and StrikeInReachAsync does the waiting and striking for the run state it is
 * given. Every step is awaited before the next begins, so the rounds never overlap.
 */
#include "reactions/reached/kinds/enemies/bosses/scorpion/killing/ScorpionBossFightingKilling.h"

#include <utility>

#include "platform/async/Waits.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Killing {

namespace Async = Platform::Async;

namespace {
constexpr std::int64_t PauseBetweenStrikesMs = 400;
}  // namespace

ScorpionBossFightingKilling::ScorpionBossFightingKilling(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl, Async::CancellationToken scopeCancellation)
    : _animationPresenter(std::move(animationPresenter)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _canAttackImpl(std::move(canAttackImpl)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> ScorpionBossFightingKilling::KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                                          std::shared_ptr<Application::Scores::ICanShowScore>) {
    // Waiting for the start and not the end lets the gap be watched while the run is still
    // playing.
    const auto firstRun = _animationPresenter->Kill(false)->Started();
    co_await firstRun;
    // The enemy is copied into this call, not moved, because the second strike needs it too.
    const auto first = StrikeInReachAsync(PlayerState::KillFightSetRun1, enemy);
    co_await first;
    // The scope token lets the pause be cancelled with the scope instead of running its full 400
    // ms.
    const auto pause = Async::Delay(PauseBetweenStrikesMs, _scopeCancellation);
    co_await pause;
    const auto secondRun = _animationPresenter->Forward()->Started();
    co_await secondRun;
    const auto second = StrikeInReachAsync(PlayerState::KillFightSetRun2, enemy);
    co_await second;
}

Async::Task<> ScorpionBossFightingKilling::StrikeInReachAsync(PlayerState runState,
                                                              std::shared_ptr<IHasDistance> enemy) {
    const auto inReach = _attackGapAwaiterFactory->AwaitGapAsync(runState, enemy);
    co_await inReach;
    const auto strike = _canAttackImpl->Attack();
    const auto finished = strike.Finished();
    co_await finished;
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Killing
