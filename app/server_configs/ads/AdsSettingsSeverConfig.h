#pragma once

#include <cstdint>
#include <memory>

#include "app/ads/settings/AdsSettings.h"
#include "app/ads/settings/IAdsSettings.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/sdk/IRemoteConfigService.h"

namespace Kavu::Brask::Application::ServerConfigs::Ads {

// The two ads values, read once from the service's configuration; a missing or unreadable value is 0, which is
// not an error.
class AdsSettingsSeverConfig : public virtual Application::Ads::Settings::IAdsSettings,
                               public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Application::Ads::Settings::IAdsSettings>;

    explicit AdsSettingsSeverConfig(const Platform::Sdk::IRemoteConfigService& configuration);

    std::int32_t IntAfterDeath() const override { return _adsSettings->IntAfterDeath(); }
    std::int32_t IntAfterTeleport() const override { return _adsSettings->IntAfterTeleport(); }

private:
    std::shared_ptr<Application::Ads::Settings::AdsSettings> _adsSettings;
};

}  // namespace Kavu::Brask::Application::ServerConfigs::Ads
