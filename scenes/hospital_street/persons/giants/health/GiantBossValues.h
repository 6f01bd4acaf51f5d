/*
 * Supplies the giant's two balance numbers, its maximum health and its damage per hit, by asking
 * the shared balances for their GiantBoss entry. Neither class stores a number of its own. They
 * differ in how they reach the balance: health asks a function for it each time, while damage
 * holds one balance object for its whole life and reads it whenever a damage object is made.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "persons/health/balances/IDamagePerHitBalance.h"
#include "persons/health/balances/IHealthBalance.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/IHealthMaxValue.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Health {

namespace Balances = Gameplay::Items::Persons::Balances;

// The balance is read at every call, so the remote value counts from the moment it arrives.
class GiantBossHealthValue final : public virtual Gameplay::Items::Persons::Health::IHealthMaxValue,
                                   public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<Platform::DI::Func<Balances::IHealthBalance>>;
    using Interfaces = Platform::DI::List<Gameplay::Items::Persons::Health::IHealthMaxValue>;

    // Keeps the function and doesn't call it here, so building this service doesn't yet need a
    // health balance.
    explicit GiantBossHealthValue(Platform::DI::Func<Balances::IHealthBalance> healthBalance)
        : _healthBalance(std::move(healthBalance)) {}

    // The function's result is dereferenced at once, so it has to yield a balance by the time of
    // the first call. Two calls can return different maxima if the balance has changed between
    // them; a caller that needs one steady value should keep the result.
    std::int32_t MaxValue() const override { return _healthBalance()->GiantBoss(); }

private:
    Platform::DI::Func<Balances::IHealthBalance> _healthBalance;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Health

namespace Kavu::Brask::HospitalStreet::Persons::Giants::Damage {

// Listed under both the implementation interface and the general factory interface, so code that
// asks for either one is served by this class.
class GiantBossDamagePerHitFactory final : public virtual Gameplay::Items::Persons::Damage::IDamagePerHitFactoryImpl,
                                           public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::Items::Persons::Balances::IDamagePerHitBalance>>;
    using Interfaces = Platform::DI::List<Gameplay::Items::Persons::Damage::IDamagePerHitFactoryImpl,
                                          Gameplay::Items::Persons::Damage::IDamagePerHitFactory>;

    explicit GiantBossDamagePerHitFactory(
        std::shared_ptr<Gameplay::Items::Persons::Balances::IDamagePerHitBalance> damagePerHitBalance)
        : _damagePerHitBalance(std::move(damagePerHitBalance)) {}

    std::shared_ptr<Gameplay::Items::Persons::Damage::IDamagePerHit> Create() override {
        // Every call reads the balance again and builds a new object, so callers don't share one
        // damage object between them.
        return std::make_shared<Gameplay::Items::Persons::Damage::DamagePerHit>(_damagePerHitBalance->GiantBoss());
    }

private:
    std::shared_ptr<Gameplay::Items::Persons::Balances::IDamagePerHitBalance> _damagePerHitBalance;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::Damage
