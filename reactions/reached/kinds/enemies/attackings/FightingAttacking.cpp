/*
 * Carries out one strike in two awaited phases. PrepareAttackAsync lets the enemy's fail play out,
 * waits for the gap and yields a damage object; AttackAsync passes that object to the attack and
 * waits for it to finish. The enemy's hit reaction is handed back as a task that the caller can
 * still await.
 */
#include "reactions/reached/kinds/enemies/attackings/FightingAttacking.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings {

namespace Async = Platform::Async;

FightingAttacking::FightingAttacking(
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
    std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    std::shared_ptr<Damage::IDamagePerHitFactoryImpl> damagePerHitFactoryImpl,
    std::shared_ptr<Damage::INoDamagePerHitFactory> noDamagePerHitFactory)
    : _animationPresenter(std::move(animationPresenter)),
      _enemyFactory(std::move(enemyFactory)),
      _fightingAttackGapAwaiterFactory(std::move(fightingAttackGapAwaiterFactory)),
      _canAttackImpl(std::move(canAttackImpl)),
      _damagePerHitFactoryImpl(std::move(damagePerHitFactoryImpl)),
      _noDamagePerHitFactory(std::move(noDamagePerHitFactory)) {}

Async::Task<std::shared_ptr<Damage::IDamagePerHit>> FightingAttacking::PrepareAttackAsync() {
    const auto enemy = _enemyFactory.Create();
    const auto gapAwaiter = _fightingAttackGapAwaiterFactory->Create();
    if (!gapAwaiter->IsGapMatch(*enemy)) {
        // The run-up plays alongside the enemy's fail.
        _animationPresenter->Run(false);
    }
    const auto fail = enemy->FightingFailAsync();
    co_await fail;
    // Awaited even when the gap matched at the start, because the result also tells which place is
    // hit.
    const auto inReach = gapAwaiter->AwaitGapAsync(enemy);
    const auto hitPlaces = co_await inReach;
    // A place that is not damageable does not call off the strike: the attack goes ahead with the
    // object from _noDamagePerHitFactory.
    co_return enemy->IsDamageable(hitPlaces->HitPlace()) ? _damagePerHitFactoryImpl->Create()
                                                         : _noDamagePerHitFactory->Create();
}

Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> FightingAttacking::AttackAsync() {
    const auto prepare = PrepareAttackAsync();
    const auto damage = co_await prepare;
    const auto attack = _canAttackImpl->Attack(damage);
    const auto finished = attack.Finished();
    co_await finished;
    // The attack's end was awaited just above, so the first task is already complete, while the
    // second may still be pending.
    co_return std::make_shared<Scenarios::RivalAnimations>(Async::CompletedTask(), attack.HitReactFinished());
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings
