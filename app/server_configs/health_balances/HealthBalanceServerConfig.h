#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "persons/health/balances/HealthBalance.h"
#include "persons/health/balances/IHealthBalance.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IRemoteConfigService.h"

namespace Kavu::Brask::Application::ServerConfigs::HealthBalances {

// The seven configured health values, read once from the service's configuration. Values that cannot be used
// (missing, unreadable, not greater than 0, or a player's health above the health upgrade's maximum) write the
// fatal line and give every default together.
class HealthBalanceServerConfig : public virtual Gameplay::Items::Persons::Balances::IHealthBalance,
                                  public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Gameplay::Items::Persons::Balances::IHealthBalance>;

    static constexpr std::string_view InvalidRemoteConfigMessage = "Invalid remote config";

    explicit HealthBalanceServerConfig(const Platform::Sdk::IRemoteConfigService& configuration);

    std::int32_t Player() const override { return _healthBalance->Player(); }
    std::int32_t Dog() const override { return _healthBalance->Dog(); }
    std::int32_t ScorpionBoss() const override { return _healthBalance->ScorpionBoss(); }
    std::int32_t GiantBoss() const override { return _healthBalance->GiantBoss(); }
    std::int32_t Girl() const override { return _healthBalance->Girl(); }
    std::int32_t Mara() const override { return _healthBalance->Mara(); }
    std::int32_t Biface() const override { return _healthBalance->Biface(); }
    std::int32_t Headgut() const override { return _healthBalance->Headgut(); }
    std::int32_t Predator() const override { return _healthBalance->Predator(); }

private:
    std::shared_ptr<Gameplay::Items::Persons::Balances::HealthBalance> _healthBalance;
};

}  // namespace Kavu::Brask::Application::ServerConfigs::HealthBalances
