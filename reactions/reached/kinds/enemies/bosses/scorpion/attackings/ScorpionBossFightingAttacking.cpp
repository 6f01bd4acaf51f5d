/*
 * Plays the player's strike at the scorpion boss in one of three ways: against a charged boss,
 * with a weapon, or bare-handed. AttackAsync asks for the boss anew on each call, picks the branch
 * and awaits it; the branches share PrepareAttackAsync as the step before the blow. The waits set
 * the order, so that rage, shock and failure follow the blow. All three return empty
 * RivalAnimations, having played what they need themselves.
 */
#include "reactions/reached/kinds/enemies/bosses/scorpion/attackings/ScorpionBossFightingAttacking.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Attackings {

namespace Async = Platform::Async;
using Scenarios::RivalAnimations;

// The animation presenter and the attack are copied into the base and moved only into the members:
// the base is built first, so moving them there would leave these members null.
ScorpionBossFightingAttacking::ScorpionBossFightingAttacking(
    std::shared_ptr<Health::IDeathProvider> deathProvider,
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
    std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
    std::shared_ptr<Shock> electricShockEffectController,
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
    std::shared_ptr<IPlayerGameplayModePresenter> playerGameplayModePresenter,
    std::shared_ptr<Weapons::IWeaponController> weaponController,
    Core::DI::Instances::ReachedFunc<Persons::Enemies::Bosses::Scorpion::IScorpion> scorpionBossFactory,
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> attackAnimationPresenter,
    std::shared_ptr<Damage::IDamagePerHitFactoryImpl> damagePerHitFactoryImpl,
    std::shared_ptr<Damage::INoDamagePerHitFactory> noDamagePerHitFactory)
    : FightingAttacking(animationPresenter, std::move(enemyFactory), std::move(fightingAttackGapAwaiterFactory),
                        canAttackImpl, std::move(damagePerHitFactoryImpl), std::move(noDamagePerHitFactory)),
      _deathProvider(std::move(deathProvider)),
      _animationPresenter(std::move(animationPresenter)),
      _electricShockEffectController(std::move(electricShockEffectController)),
      _canAttackImpl(std::move(canAttackImpl)),
      _playerGameplayModePresenter(std::move(playerGameplayModePresenter)),
      _weaponController(std::move(weaponController)),
      _scorpionBossFactory(std::move(scorpionBossFactory)),
      _attackAnimationPresenter(std::move(attackAnimationPresenter)) {}

Async::Task<std::shared_ptr<RivalAnimations>> ScorpionBossFightingAttacking::AttackAsync() {
    // A coroutine, as the base's strike is: a missing or foreign reached item fails the task, not the call.
    const auto boss = _scorpionBossFactory.Create();
    // The charge is tested first, so an electric boss gets its own branch whether or not the
    // player is armed. The choice is made before any preparation, and a charge that changes later
    // does not alter it.
    const auto attack = boss->IsElectric()               ? AttackElectricAsync(boss)
                        : _weaponController->HasWeapon() ? AttackWithWeaponAsync()
                                                         : AttackBareHandedAsync(boss);
    const auto animations = co_await attack;
    co_return animations;
}

// The strike lands even on the charged boss, with whatever weapon; the charge then kills the player.
Async::Task<std::shared_ptr<RivalAnimations>> ScorpionBossFightingAttacking::AttackElectricAsync(Boss boss) {
    boss->ShowEffectAsync().Forget();
    const auto prepare = PrepareAttackAsync();
    co_await prepare;
    const auto strike = _canAttackImpl->Attack();
    // Hit, not Finished, is awaited, so the rage and the shock come at the moment of contact
    // rather than after the swing.
    const auto hit = strike.Hit();
    co_await hit;
    boss->RageAsync().Forget();
    _electricShockEffectController->ShowAsync().Forget();
    const auto fail = _animationPresenter->Fail(false)->Finished();
    co_await fail;
    // Dying starts only after the fail has ended, and the death is reported only after both, so
    // the report does not cut them short.
    const auto die = _animationPresenter->Die(false)->Finished();
    co_await die;
    _deathProvider->Die();
    co_return RivalAnimations::Empty();
}

Async::Task<std::shared_ptr<RivalAnimations>> ScorpionBossFightingAttacking::AttackWithWeaponAsync() {
    const auto prepare = PrepareAttackAsync();
    co_await prepare;
    const auto strike = _canAttackImpl->Attack();
    // Waits for the whole swing, since no reaction here has to be timed to the hit.
    const auto finished = strike.Finished();
    co_await finished;
    co_return RivalAnimations::Empty();
}

// Only the strike's animation plays: with no attack behind it, its hit event carries no damage and strikes nobody.
Async::Task<std::shared_ptr<RivalAnimations>> ScorpionBossFightingAttacking::AttackBareHandedAsync(Boss boss) {
    // Awaited first, so the injured animations are in place before the preparation starts.
    const auto injured = _playerGameplayModePresenter->ApplyInjuredAnimationsAsync();
    co_await injured;
    const auto prepare = PrepareAttackAsync();
    co_await prepare;
    const auto swing = _attackAnimationPresenter->Attack(true)->Finished();
    co_await swing;
    // The boss rages only after the full swing, while the player's fail plays; this branch does
    // not report a death.
    boss->RageAsync().Forget();
    const auto fail = _animationPresenter->Fail(false)->Finished();
    co_await fail;
    co_return RivalAnimations::Empty();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Attackings
