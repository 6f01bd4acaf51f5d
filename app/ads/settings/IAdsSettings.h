#pragma once

#include <cstdint>

namespace Kavu::Brask::Application::Ads::Settings {

struct IAdsSettings {
    virtual ~IAdsSettings() = default;

    // An interstitial after every this many deaths; 0 or less: never.
    virtual std::int32_t IntAfterDeath() const = 0;
    // Carried; no decision uses it.
    virtual std::int32_t IntAfterTeleport() const = 0;
};

}  // namespace Kavu::Brask::Application::Ads::Settings
