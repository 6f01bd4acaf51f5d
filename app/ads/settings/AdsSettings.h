/*
 * Holds the ad intervals as plain values that have no setters. The scheduler reads the death
 * interval through IAdsSettings and gives zero and negative numbers their meaning there.
 */
#pragma once

#include <cstdint>

#include "app/ads/settings/IAdsSettings.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Ads::Settings {

class AdsSettings : public virtual IAdsSettings, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAdsSettings>;

    // Leaves both intervals at 0, which for deaths means that no interstitial becomes due.
    AdsSettings() = default;
    // Stored unchanged, negative values included.
    AdsSettings(std::int32_t intAfterDeath, std::int32_t intAfterTeleport)
        : _intAfterDeath(intAfterDeath), _intAfterTeleport(intAfterTeleport) {}

    std::int32_t IntAfterDeath() const override { return _intAfterDeath; }
    std::int32_t IntAfterTeleport() const override { return _intAfterTeleport; }

private:
    std::int32_t _intAfterDeath = 0;
    std::int32_t _intAfterTeleport = 0;
};

}  // namespace Kavu::Brask::Application::Ads::Settings
