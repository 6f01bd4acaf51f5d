/*
 * Reads two integers from the service, or takes 0 for both without reading a key when the origin
 * is Default. Both paths set _adsSettings before the constructor ends, which the unchecked getters
 * rely on.
 */
#include "app/server_configs/ads/AdsSettingsSeverConfig.h"

namespace Kavu::Brask::Application::ServerConfigs::Ads {

using Application::Ads::Settings::AdsSettings;

AdsSettingsSeverConfig::AdsSettingsSeverConfig(const Platform::Sdk::IRemoteConfigService& configuration) {
    if (configuration.Origin() == Platform::Sdk::ConfigOrigin::Default) {
        _adsSettings = std::make_shared<AdsSettings>(0, 0);
        return;
    }
    const auto intAfterDeath = configuration.GetInt("Ads_IntAfterDeath", 0);
    const auto intAfterTeleport = configuration.GetInt("Ads_IntAfterTeleport", 0);
    _adsSettings = std::make_shared<AdsSettings>(intAfterDeath, intAfterTeleport);
}

}  // namespace Kavu::Brask::Application::ServerConfigs::Ads
