#pragma once

#include <cstdint>

#include "app/texts/TextKey.h"
#include "scenes/safe_spaces/vending_machines/CanColor.h"

namespace Kavu::Brask::Application::Upgrades::Kinds {

class UpgradeParameters;

// What the shop offers for one quality: its next step, its text and its can colour.
struct IUpgrade {
    virtual ~IUpgrade() = default;

    virtual void Upgrade(std::int32_t delta) = 0;
    virtual UpgradeParameters GetUpgradeParameters() = 0;
    virtual SafeSpaces::VendingMachines::CanColor CanColor() const = 0;
    virtual Texts::TextKey TextKey() const = 0;
};

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
