/*
 * Runs one exchange between the player and the reached enemy. Both public entries only choose the
 * mode; HandleAsync then fetches the action set and the enemy, plays the action that the timing
 * calls for and derives the outcome after it has been awaited.
 */
#include "reactions/reached/kinds/enemies/scenarios/TimingHandler.h"

#include <utility>

#include "core/utils/logs/KavuException.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios {

namespace Async = Platform::Async;
using Timings::Pendulum::Timings::Timing;

TimingHandler::TimingHandler(std::shared_ptr<Generated::Factories::ByKey::ITimingActionsFactory> timingActionsFactory,
                             Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
                             std::shared_ptr<Health::IDeathProviderImpl> deathProviderImpl)
    : _timingActionsFactory(std::move(timingActionsFactory)),
      _enemyFactory(std::move(enemyFactory)),
      _deathProviderImpl(std::move(deathProviderImpl)) {}

Async::Task<TimingHandlerResult> TimingHandler::HandleRunnerAsync(Timing timing) {
    return HandleAsync(timing, GameplayMode::Runner);
}

Async::Task<TimingHandlerResult> TimingHandler::HandleFightingAsync(Timing timing) {
    return HandleAsync(timing, GameplayMode::Fighting);
}

Async::Task<TimingHandlerResult> TimingHandler::HandleAsync(Timing timing, GameplayMode gameplayMode) {
    const auto actions = _timingActionsFactory->Create(gameplayMode);
    // Fetched before the action is awaited, so the life read after an attack is that of the enemy
    // this exchange began with.
    const auto enemy = _enemyFactory.Create();
    if (timing == Timing::Bad) {
        const auto fail = actions->FailAsync();
        auto animations = co_await fail;
        // Read after the await, so that a blow taken during the failed action counts. A Bad timing
        // cannot win: the best it yields is a Draw.
        co_return TimingHandlerResult(_deathProviderImpl->IsAlive() ? Outcome::Draw : Outcome::PlayerLose,
                                      std::move(animations));
    }
    if (timing == Timing::Normal) {
        const auto dodge = actions->DodgeAsync();
        // Declared as the base type so that the dodge's own result converts here and can be moved
        // into the result.
        std::shared_ptr<RivalAnimations> animations = co_await dodge;
        co_return TimingHandlerResult(Outcome::Draw, std::move(animations));
    }
    if (timing == Timing::Perfect) {
        const auto attack = actions->AttackAsync();
        auto animations = co_await attack;
        // The player's death is tested first: if both have died the outcome is PlayerLose, and
        // PlayerWin needs a living player and a dead enemy.
        const auto outcome = !_deathProviderImpl->IsAlive() ? Outcome::PlayerLose
                             : enemy->IsAlive()             ? Outcome::Draw
                                                            : Outcome::PlayerWin;
        co_return TimingHandlerResult(outcome, std::move(animations));
    }
    // Any other value is refused rather than treated as a miss; no action has been played by then.
    throw Core::Utils::Logs::KavuException("Unknown degree of timing");
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios
