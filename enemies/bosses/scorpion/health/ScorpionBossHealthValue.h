/*
 * Supplies the boss's maximum health from the balance, through a function that hands out the
 * balance and not through a stored balance object.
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

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Health {

// The balance is read at every call, so the remote value counts from the moment it arrives.
class ScorpionBossHealthValue final : public virtual Persons::Health::IHealthMaxValue,
                                      public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<Platform::DI::Func<Balances::IHealthBalance>>;
    using Interfaces = Platform::DI::List<Persons::Health::IHealthMaxValue>;

    explicit ScorpionBossHealthValue(Platform::DI::Func<Balances::IHealthBalance> healthBalance)
        : _healthBalance(std::move(healthBalance)) {}

    // Nothing is cached, so two calls may return different maxima if the balance changes in
    // between. Code that needs one steady figure, say for a ratio, should call once and keep the
    // result.
    std::int32_t MaxValue() const override { return _healthBalance()->ScorpionBoss(); }

private:
    Platform::DI::Func<Balances::IHealthBalance> _healthBalance;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::Health
