#pragma once

#include <memory>

#include "persons/attack/presenters/AttackTasks.h"
#include "persons/health/damage/IDamagePerHit.h"
#include "platform/async/Task.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters {

// A person's attacks; each call plays the attack animation once and returns its stages.
struct ICanAttack {
    virtual ~ICanAttack() = default;

    virtual AttackTasks Attack(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) = 0;
    // With the person's own ordinary damage.
    virtual AttackTasks Attack() = 0;
    // Without arming any damage: Hit and HitReactFinished never complete.
    virtual AttackTasks AttackNoHit() = 0;
    // An unarmed attack; only its CanBeDodged stage.
    virtual Platform::Async::Task<> AwaitDodgeAsync() = 0;
    // With the killing damage.
    virtual AttackTasks Kill() = 0;
};

// The registration under which the facade and the timing actions receive the attack service.
struct ICanAttackImpl : public virtual ICanAttack {
    using Bases = Platform::DI::List<ICanAttack>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Presenters
