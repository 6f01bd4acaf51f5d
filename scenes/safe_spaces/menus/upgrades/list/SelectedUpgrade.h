#pragma once

#include <memory>

#include "app/upgrades/kinds/IUpgrade.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List {

// The list's answer: the upgrade picked, or Canceled.
class SelectedUpgrade {
public:
    // Throws "Argument cannot be null" for the argument "upgrade" when it is absent.
    explicit SelectedUpgrade(std::shared_ptr<Application::Upgrades::Kinds::IUpgrade> upgrade);

    static SelectedUpgrade Canceled() { return SelectedUpgrade(); }

    bool IsSelected() const { return _isSelected; }
    const std::shared_ptr<Application::Upgrades::Kinds::IUpgrade>& Upgrade() const { return _upgrade; }

private:
    SelectedUpgrade() = default;

    bool _isSelected = false;
    std::shared_ptr<Application::Upgrades::Kinds::IUpgrade> _upgrade;
};

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List
