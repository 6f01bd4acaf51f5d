#pragma once

#include <cstdint>

namespace Kavu::Brask::Application::Upgrades::Providers {

struct IUpgradeProvider {
    virtual ~IUpgradeProvider() = default;

    // The sum of the three levels; it sets the price of the next purchase.
    virtual std::int32_t GetTotalLevel() const = 0;
};

}  // namespace Kavu::Brask::Application::Upgrades::Providers
