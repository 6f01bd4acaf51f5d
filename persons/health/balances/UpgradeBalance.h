#pragma once

#include <cstdint>

#include "persons/health/balances/IUpgradeBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Balances {

class UpgradeBalance : public virtual IUpgradeBalance, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IUpgradeBalance>;

    std::int32_t MaxPossibleHealth() const override { return 200; }
    std::int32_t MaxPossibleDamagePerHit() const override { return 150; }
    std::int32_t MaxPossibleReaction() const override { return 10; }
    std::int32_t HealthDelta() const override { return 10; }
    std::int32_t DamagePerHitDelta() const override { return 10; }
    std::int32_t ReactionDelta() const override { return 1; }
    std::int32_t GetCost(std::int32_t totalLevel) const override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Balances
