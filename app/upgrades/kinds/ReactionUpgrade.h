/*
 * Describes the reaction quality for the shop. UpgradeBase reads and raises the value through the
 * reaction upgradable, and this class supplies the can colour, the text key and the balance
 * figures.
 */
#pragma once

#include <cstdint>

#include "app/upgrades/kinds/UpgradeBase.h"
#include "app/upgrades/upgradables/IUpgradable.h"

namespace Kavu::Brask::Application::Upgrades::Kinds {

class ReactionUpgrade : public UpgradeBase<Upgradables::IReactionUpgradable> {
public:
    using UpgradeBase::UpgradeBase;

    SafeSpaces::VendingMachines::CanColor CanColor() const override {
        return SafeSpaces::VendingMachines::CanColor::Green;
    }
    Texts::TextKey TextKey() const override { return Texts::TextKey::Reaction; }

protected:
    // Read from the balance at each request for parameters, not stored here.
    std::int32_t Step(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const override {
        return balance.ReactionDelta();
    }
    std::int32_t Maximum(const Gameplay::Items::Persons::Balances::IUpgradeBalance& balance) const override {
        return balance.MaxPossibleReaction();
    }
};

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
