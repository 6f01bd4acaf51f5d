#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/texts/ITextProvider.h"
#include "app/upgrades/kinds/IUpgrade.h"
#include "core/utils/values/ValueChange.h"

namespace Kavu::Brask::Application::Upgrades::Kinds {

// One offered step of one quality: its delta is already capped at the room left below the maximum.
class UpgradeParameters {
public:
    UpgradeParameters(std::shared_ptr<IUpgrade> upgrade, Core::Utils::Values::ValueChange valueChange,
                      std::int32_t level, std::shared_ptr<Texts::ITextProvider> textProvider);

    const Core::Utils::Values::ValueChange& ValueChange() const { return _valueChange; }
    // The quality's text, then " [+level]" once it has been upgraded.
    std::string GetTitle() const;
    SafeSpaces::VendingMachines::CanColor GetCanColor() const;
    // Applies the capped delta.
    void Upgrade() const;

private:
    std::shared_ptr<IUpgrade> _upgrade;
    Core::Utils::Values::ValueChange _valueChange;
    std::int32_t _level;
    std::shared_ptr<Texts::ITextProvider> _textProvider;
};

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
