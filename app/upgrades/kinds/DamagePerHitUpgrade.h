/*
 * Describes the damage-per-hit quality for the shop. UpgradeBase reads and raises the value, and
 * this class supplies the can colour, the text key and the figures taken from the balance.
 */
#pragma once

#include <cstdint>

#include "app/upgrades/kinds/UpgradeBase.h"
#include "app/upgrades/upgradables/IUpgradable.h"

namespace Kavu::Brask::Application::Upgrades::Kinds {

class DamagePerHitUpgrade : public UpgradeBase<Upgradables::IDamagePerHitUpgradable> {
public:
    using UpgradeBase::UpgradeBase;

    SafeSpaces::VendingMachines::CanColor CanColor() const override {
        return SafeSpaces::VendingMachines::CanColor::Blue;
    }
    Texts::TextKey TextKey() const override { return Texts::TextKey::DamagePerHit; }

protected:
    // The size of the next offered step, which UpgradeBase puts first in the ValueChange.
    std::int32_t Step(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const override {
        return balance.DamagePerHitDelta();
    }
    std::int32_t Maximum(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const override {
        return balance.MaxPossibleDamagePerHit();
    }
};

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
