#pragma once

#include <cstdint>
#include <memory>

#include "app/upgrades/upgradables/values/UpgradeValue.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Application::Upgrades::Upgradables {

// The common base of the three upgradable qualities. Each quality declares its own operations, because one
// object (the upgrade provider) answers all three with different values.
struct IUpgradable {
    virtual ~IUpgradable() = default;
};

// Upgrade(delta): Value += delta and Level += 1, also for a delta of 0.
struct IHealthUpgradable : public virtual IUpgradable {
    using Bases = Platform::DI::List<IUpgradable>;

    virtual void Upgrade(std::int32_t delta) = 0;
    virtual std::shared_ptr<Values::IUpgradeValue> GetValue() = 0;
};

struct IDamagePerHitUpgradable : public virtual IUpgradable {
    using Bases = Platform::DI::List<IUpgradable>;

    virtual void Upgrade(std::int32_t delta) = 0;
    virtual std::shared_ptr<Values::IUpgradeValue> GetValue() = 0;
};

struct IReactionUpgradable : public virtual IUpgradable {
    using Bases = Platform::DI::List<IUpgradable>;

    virtual void Upgrade(std::int32_t delta) = 0;
    virtual std::shared_ptr<Values::IUpgradeValue> GetValue() = 0;
};

}  // namespace Kavu::Brask::Application::Upgrades::Upgradables
