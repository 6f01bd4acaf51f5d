#pragma once

#include <memory>

#include "animation/presenters/IAnimationPresenter.h"
#include "core/di/instances/ReachedFunc.h"
#include "enemies/IEnemy.h"
#include "persons/attack/gaps/IFightingAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/enemies/attackings/IFightingAttacking.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings {

// The player's strike in a fight: it runs up while the enemy plays its fighting fail, strikes once in reach, and
// reports its own part as over at once and the enemy's when the enemy's hit reaction has played.
class FightingAttacking : public virtual IFightingAttacking, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
                                      Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy>,
                                      std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory>,
                                      std::shared_ptr<Attack::Presenters::ICanAttackImpl>,
                                      std::shared_ptr<Damage::IDamagePerHitFactoryImpl>,
                                      std::shared_ptr<Damage::INoDamagePerHitFactory>>;
    using Interfaces = Platform::DI::List<IFightingAttacking>;

    FightingAttacking(std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
                      Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> enemyFactory,
                      std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> fightingAttackGapAwaiterFactory,
                      std::shared_ptr<Attack::Presenters::ICanAttackImpl> canAttackImpl,
                      std::shared_ptr<Damage::IDamagePerHitFactoryImpl> damagePerHitFactoryImpl,
                      std::shared_ptr<Damage::INoDamagePerHitFactory> noDamagePerHitFactory);

    Platform::Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackAsync() override;

protected:
    // Brings the player within striking distance of the enemy and chooses the damage it can take where struck.
    Platform::Async::Task<std::shared_ptr<Damage::IDamagePerHit>> PrepareAttackAsync();

private:
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> _animationPresenter;
    Core::DI::Instances::ReachedFunc<Persons::Enemies::IEnemy> _enemyFactory;
    std::shared_ptr<Attack::Gaps::IFightingAttackGapAwaiterFactory> _fightingAttackGapAwaiterFactory;
    std::shared_ptr<Attack::Presenters::ICanAttackImpl> _canAttackImpl;
    std::shared_ptr<Damage::IDamagePerHitFactoryImpl> _damagePerHitFactoryImpl;
    std::shared_ptr<Damage::INoDamagePerHitFactory> _noDamagePerHitFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Attackings
