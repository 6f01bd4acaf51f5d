/*
 * Carries out the boss's kill as a chain of awaited steps: the kill animation starts, the gap for
 * the next attack is reached, and the attack runs to its end. Only the closing rage is left to run
 * by itself. The rest of the fight's timing comes from the base class, which shares the attack and
 * animation presenters with this one.
 */
#include "enemies/bosses/scorpion/timings/ScorpionBossFightingTimingActions.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Timings {

namespace Async = Platform::Async;

// The base is initialised before the members, so it gets copies of canAttackImpl and
// animationPresenter; moving them there would leave this class's own pointers null.
ScorpionBossFightingTimingActions::ScorpionBossFightingTimingActions(
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    Platform::DI::Func<Players::IPlayer> playerFactory,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
    std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<State>> attackGapAwaiterFactory,
    std::shared_ptr<Enemies::Sounds::IEnemyAnimationSoundController> enemyAnimationSoundController,
    Async::CancellationToken scopeToken)
    : EnemyFightingTimingActions(canAttackImpl, std::move(playerFactory), animationPresenter,
                                 std::move(fightingAttackGapAwaiterFactory), std::move(enemyAnimationSoundController),
                                 std::move(scopeToken)),
      _canAttackImpl(std::move(canAttackImpl)),
      _animationPresenter(std::move(animationPresenter)),
      _scorpionBossPresenter(std::move(scorpionBossPresenter)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)) {}

Async::Task<> ScorpionBossFightingTimingActions::KillAsync(std::shared_ptr<Players::IPlayer> player) {
    const auto kill = _animationPresenter->Kill(false);
    auto killStarted = kill->Started();
    co_await killStarted;
    // The gap is asked for only once the kill animation has started, and it is the one belonging
    // to KillFightSetRun. Until it is reached no strike is made.
    auto inReach = _attackGapAwaiterFactory->AwaitGapAsync(State::KillFightSetRun, player);
    co_await inReach;
    const auto tasks = _canAttackImpl->Attack();
    auto finished = tasks.Finished();
    co_await finished;
    // Reached only if every await above succeeded; a failed wait or attack leaves the boss without
    // its rage.
    _scorpionBossPresenter->RageAsync().Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Timings
