/*
 * Turns the girl's entry in the damage balance into a damage-per-hit object, made anew for each
 * request.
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

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Damage {

// Registered under both the Impl interface and the plain one, so a consumer can ask for either.
class GirlDamagePerHitFactory final : public virtual Gameplay::Items::Persons::Damage::IDamagePerHitFactoryImpl,
                                      public virtual Platform::Engine::Managed {
public:
    using Balance = Gameplay::Items::Persons::Balances::IDamagePerHitBalance;
    using Inject = Platform::DI::Args<std::shared_ptr<Balance>>;
    using Interfaces = Platform::DI::List<Gameplay::Items::Persons::Damage::IDamagePerHitFactoryImpl,
                                          Gameplay::Items::Persons::Damage::IDamagePerHitFactory>;

    explicit GirlDamagePerHitFactory(std::shared_ptr<Balance> damagePerHitBalance)
        : _damagePerHitBalance(std::move(damagePerHitBalance)) {}

    std::shared_ptr<Gameplay::Items::Persons::Damage::IDamagePerHit> Create() override {
        // The balance is asked on each call, not at construction, and each caller gets an object
        // of its own, so one holder's damage object is not shared with another's.
        return std::make_shared<Gameplay::Items::Persons::Damage::DamagePerHit>(_damagePerHitBalance->Girl());
    }

private:
    // Needed for as long as Create may be called, hence the shared ownership.
    std::shared_ptr<Balance> _damagePerHitBalance;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Damage
