/*
 * Finishes off a beaten hobo with one strike after a run-in. KillEnemyAsync leaves the movement to
 * StepBackAndRunInAsync, then follows a single strike through its two moments, the hit and the
 * end, with the award between them and the run started last.
 */
#include "reactions/reached/kinds/enemies/killings/HoboFightingKilling.h"

#include <utility>

#include "reactions/reached/kinds/enemies/killings/KillRunIn.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings {

namespace Async = Platform::Async;

HoboFightingKilling::HoboFightingKilling(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    std::shared_ptr<Core::Animations::IAnimatorStateAwaiter<PlayerState>> animatorStateAwaiter,
    std::shared_ptr<Attack::Gaps::IAttackGapAwaiterFactory<PlayerState>> attackGapAwaiterFactory,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
    Async::CancellationToken scopeCancellation)
    : _animationPresenter(std::move(animationPresenter)),
      _animatorStateAwaiter(std::move(animatorStateAwaiter)),
      _attackGapAwaiterFactory(std::move(attackGapAwaiterFactory)),
      _canAttackImpl(std::move(canAttackImpl)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)),
      _scopeCancellation(std::move(scopeCancellation)) {}

Async::Task<> HoboFightingKilling::KillEnemyAsync(std::shared_ptr<IHasDistance> enemy,
                                                  std::shared_ptr<Application::Scores::ICanShowScore> award) {
    // The enemy is moved because nothing below uses it; the collaborators are passed without a
    // move, since the object needs them for later kills.
    const auto runIn = StepBackAndRunInAsync(_animationPresenter, _animatorStateAwaiter, _attackGapAwaiterFactory,
                                             std::move(enemy), _scopeCancellation);
    co_await runIn;
    const auto strike = _canAttackImpl->Attack();
    const auto hit = strike.Hit();
    co_await hit;
    // Shown between the hit and the end, so the score does not wait for the rest of the strike.
    // The award is used without a null check, so a caller must supply one.
    award->ShowScoreAward();
    const auto finished = strike.Finished();
    co_await finished;
    _playerGameplayModePresenter->RunAsync(true).Forget();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Killings
