#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "persons/health/balances/IUpgradeBalance.h"
#include "persons/health/health/IHealthMaxValueProvider.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// The player's bar spans the most health an upgrade can give, so the bar shows how far the player has come.
class PlayerHealthMaxValueProvider : public virtual IHealthMaxValueProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHealthMaxValueProvider>;
    using Inject = Platform::DI::Args<std::shared_ptr<Balances::IUpgradeBalance>>;

    explicit PlayerHealthMaxValueProvider(std::shared_ptr<Balances::IUpgradeBalance> upgradeBalance)
        : _upgradeBalance(std::move(upgradeBalance)) {}

    std::int32_t GetMaxHealthValue() const override { return _upgradeBalance->MaxPossibleHealth(); }

private:
    std::shared_ptr<Balances::IUpgradeBalance> _upgradeBalance;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
