/*
 * Builds the health part and then the ads part from the same service, and keeps no reference to
 * that service.
 */
#include "app/server_configs/ServerConfig.h"

namespace Kavu::Brask::Application::ServerConfigs {

ServerConfig::ServerConfig(const Platform::Sdk::IRemoteConfigService& configuration)
    : _healthBalance(std::make_shared<HealthBalances::HealthBalanceServerConfig>(configuration)),
      _adsSettings(std::make_shared<Ads::AdsSettingsSeverConfig>(configuration)) {}

}  // namespace Kavu::Brask::Application::ServerConfigs
