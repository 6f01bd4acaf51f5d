/*
 * Declares a variant of the fighting attack for the scorpion boss, with one public entry point,
 * AttackAsync, and three private paths: electric, with a weapon and bare-handed. Every path has
 * the same task type as AttackAsync, a shared RivalAnimations, so the entry point can hand a
 * path's result to its caller unchanged. Two of the paths take the boss as an argument, while the
 * weapon path takes none. The collaborators arrive through the constructor, and the ones kept here
 * are shared pointers, apart from the factory that gives access to the boss.
 */
#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "animation/presenters/IAttackAnimationPresenter.h"
#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "gameplay/items/traps/electric/effects/controllers/shock/IElectricShockEffectController.h"
#include "persons/attack/gaps/IFightingAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/player/IPlayerGameplayModePresenter.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/attackings/FightingAttacking.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Attackings {

// The player's strike at the scorpion boss follows its charge and the player's weapon: a charged boss kills the
// striking player, a staff strikes as usual, bare hands only play the strike and fail.
class ScorpionBossFightingAttacking : public Kinds::Enemies::Attackings::FightingAttacking {
public:
    using Shock = Traps::Electric::Effects::Controllers::Shock::IElectricShockEffectController;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Health::IDeathProvider>, std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy>,
        std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory>, std::shared_ptr<Shock>,
        std::shared_ptr<Attack::Presenters::ICanAttackImpl>, std::shared_ptr<IPlayerGameplayModePresenter>,
        std::shared_ptr<Weapons::IWeaponController>,
        Core::DI::Instances::ReachedFunc<Persons::Enemies::Bosses::Scorpion::IScorpion>,
        std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter>,
        std::shared_ptr<Damage::IDamagePerHitFactoryImpl>, std::shared_ptr<Damage::INoDamagePerHitFactory>>;

    // The parameters stand in the same order as the types in Inject, so a change to one list has
    // to be made in the other as well. Of the twelve, eight have a field in this class; the enemy
    // factory, the gap awaiter factory and the two damage factories have none here.
    ScorpionBossFightingAttacking(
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
        std::shared_ptr<Damage::INoDamagePerHitFactory> noDamagePerHitFactory);

    // Overrides the base strike, so code that holds the base type gets the boss's rules without
    // having to know about them.
    Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackAsync() override;

private:
    using Boss = std::shared_ptr<Persons::Enemies::Bosses::Scorpion::IScorpion>;

    // The boss comes by value, so the call has its own shared reference and does not depend on the
    // caller keeping one while the task is pending.
    Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackElectricAsync(Boss boss);
    Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackWithWeaponAsync();
    Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackBareHandedAsync(Boss boss);

    std::shared_ptr<Health::IDeathProvider> _deathProvider;
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    std::shared_ptr<Shock> _electricShockEffectController;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    std::shared_ptr<IPlayerGameplayModePresenter> _playerGameplayModePresenter;
    std::shared_ptr<Weapons::IWeaponController> _weaponController;
    // A factory and not a boss pointer, so this object can be built before a boss is obtained and
    // has no boss field of its own.
    Core::DI::Instances::ReachedFunc<Persons::Enemies::Bosses::Scorpion::IScorpion> _scorpionBossFactory;
    std::shared_ptr<Core::Animations::Presenters::IAttackAnimationPresenter> _attackAnimationPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Bosses::Scorpion::Attackings
