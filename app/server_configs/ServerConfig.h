/*
 * Joins the health balance and the ads settings behind one interface by forwarding each getter to
 * one of two parts. The getters dereference those parts without a check, which holds because the
 * constructor fills both and nothing replaces them later. Each part chooses its own fallback, so
 * the health values can be defaults while the ads values come from the service.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/server_configs/IServerConfig.h"
#include "app/server_configs/ads/AdsSettingsSeverConfig.h"
#include "app/server_configs/health_balances/HealthBalanceServerConfig.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IRemoteConfigService.h"

namespace Kavu::Brask::Application::ServerConfigs {

// Copies the service's values at construction; later changes in the service are not seen.
class ServerConfig : public virtual IServerConfig, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IServerConfig>;

    explicit ServerConfig(const Platform::Sdk::IRemoteConfigService& configuration);

    std::int32_t Player() const override { return _healthBalance->Player(); }
    // Dog() and Girl() are not among the values read from the service; the HealthBalance behind
    // _healthBalance answers them itself.
    std::int32_t Dog() const override { return _healthBalance->Dog(); }
    std::int32_t ScorpionBoss() const override { return _healthBalance->ScorpionBoss(); }
    std::int32_t GiantBoss() const override { return _healthBalance->GiantBoss(); }
    std::int32_t Girl() const override { return _healthBalance->Girl(); }
    std::int32_t Mara() const override { return _healthBalance->Mara(); }
    std::int32_t Biface() const override { return _healthBalance->Biface(); }
    std::int32_t Headgut() const override { return _healthBalance->Headgut(); }
    std::int32_t Predator() const override { return _healthBalance->Predator(); }

    std::int32_t IntAfterDeath() const override { return _adsSettings->IntAfterDeath(); }
    std::int32_t IntAfterTeleport() const override { return _adsSettings->IntAfterTeleport(); }

private:
    std::shared_ptr<HealthBalances::HealthBalanceServerConfig> _healthBalance;
    std::shared_ptr<Ads::AdsSettingsSeverConfig> _adsSettings;
};

}  // namespace Kavu::Brask::Application::ServerConfigs
