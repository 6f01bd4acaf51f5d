#pragma once

#include <cstdint>

#include "persons/health/balances/IHealthBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

// The only balance whose values may come from outside (the remote configuration); Dog and Girl stay 1.
class HealthBalance : public virtual IHealthBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHealthBalance>;

    HealthBalance() = default;

    // Checks all seven, in order, before storing any: a table is replaced whole or not at all.
    HealthBalance(std::int32_t player, std::int32_t scorpionBoss, std::int32_t giantBoss, std::int32_t mara,
                  std::int32_t biface, std::int32_t headgut, std::int32_t predator);

    std::int32_t Player() const override { return _player; }
    std::int32_t Dog() const override { return 1; }
    std::int32_t ScorpionBoss() const override { return _scorpionBoss; }
    std::int32_t GiantBoss() const override { return _giantBoss; }
    std::int32_t Girl() const override { return 1; }
    std::int32_t Mara() const override { return _mara; }
    std::int32_t Biface() const override { return _biface; }
    std::int32_t Headgut() const override { return _headgut; }
    std::int32_t Predator() const override { return _predator; }

private:
    std::int32_t _player = 80;
    std::int32_t _scorpionBoss = 600;
    std::int32_t _giantBoss = 500;
    std::int32_t _mara = 100;
    std::int32_t _biface = 120;
    std::int32_t _headgut = 240;
    std::int32_t _predator = 360;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
