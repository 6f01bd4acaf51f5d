/*
 * Supplies the girl's maximum health by asking a balance source for its girl figure. No number is
 * kept here, so two calls can give different results if the table changes between them, and a
 * caller that needs a steady maximum must hold on to the one it read.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "persons/health/balances/IHealthBalance.h"
#include "persons/health/health/IHealthMaxValue.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::HospitalStreet::Persons::Girls::Health {

// Read from the application's health table at every call, as every person's maximum is.
class GirlHealthValue final : public virtual Gameplay::Items::Persons::Health::IHealthMaxValue,
                              public virtual Platform::Engine::Managed {
public:
    using Balance = Gameplay::Items::Persons::Balances::IHealthBalance;
    using Inject = Platform::DI::Args<Platform::DI::Func<Balance>>;
    using Interfaces = Platform::DI::List<Gameplay::Items::Persons::Health::IHealthMaxValue>;

    explicit GirlHealthValue(Platform::DI::Func<Balance> healthBalance) : _healthBalance(std::move(healthBalance)) {}

    std::int32_t MaxValue() const override { return _healthBalance()->Girl(); }

private:
    // Kept as a function and not as the balance itself, so that the lookup happens inside MaxValue
    // and not when the object is built.
    Platform::DI::Func<Balance> _healthBalance;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Girls::Health
