/*
 * Describes the health quality for the shop. UpgradeBase reads and raises the value through the
 * health upgradable, and this class supplies the can colour, the text key and the balance figures.
 */
#pragma once

#include <cstdint>

#include "app/upgrades/kinds/UpgradeBase.h"
#include "app/upgrades/upgradables/IUpgradable.h"

namespace Kavu::Brask::Application::Upgrades::Kinds {

class HealthUpgrade : public UpgradeBase<Upgradables::IHealthUpgradable> {
public:
    using UpgradeBase::UpgradeBase;

    SafeSpaces::VendingMachines::CanColor CanColor() const override {
        return SafeSpaces::VendingMachines::CanColor::Red;
    }
    Texts::TextKey TextKey() const override { return Texts::TextKey::Health; }

protected:
    std::int32_t Step(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const override {
        return balance.HealthDelta();
    }
    // The upper limit, which UpgradeBase puts last in the ValueChange after the current value.
    std::int32_t Maximum(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const override {
        return balance.MaxPossibleHealth();
    }
};

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
