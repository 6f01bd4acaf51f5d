/*
 * Makes the boss's damage-per-hit objects from the figure in the shared balance. The container
 * passes the balance in once, and the figure is asked for only when Create() runs.
 */
#pragma once

#include <memory>
#include <utility>

#include "persons/health/balances/IDamagePerHitBalance.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Damage {

class ScorpionBossDamagePerHitFactory final : public virtual Persons::Damage::IDamagePerHitFactoryImpl,
                                              public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Balances::IDamagePerHitBalance>>;
    using Interfaces =
        Platform::DI::List<Persons::Damage::IDamagePerHitFactoryImpl, Persons::Damage::IDamagePerHitFactory>;

    explicit ScorpionBossDamagePerHitFactory(std::shared_ptr<Balances::IDamagePerHitBalance> damagePerHitBalance)
        : _damagePerHitBalance(std::move(damagePerHitBalance)) {}

    // Each call reads ScorpionBoss() again and returns a new object, so two callers don't share
    // one instance, and a balance that changes between two calls gives the later object the newer
    // figure.
    std::shared_ptr<Persons::Damage::IDamagePerHit> Create() override {
        return std::make_shared<Persons::Damage::DamagePerHit>(_damagePerHitBalance->ScorpionBoss());
    }

private:
    std::shared_ptr<Balances::IDamagePerHitBalance> _damagePerHitBalance;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Damage
