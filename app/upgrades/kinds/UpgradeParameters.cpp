/*
 * Joins an upgrade to the value change and level it is offered with, and forwards the colour and
 * the purchase to that upgrade.
 */
#include "app/upgrades/kinds/UpgradeParameters.h"

#include <fmt/format.h>

#include <utility>

namespace Kavu::Brask::Application::Upgrades::Kinds {

UpgradeParameters::UpgradeParameters(std::shared_ptr<IUpgrade> upgrade, Core::Utils::Values::ValueChange valueChange,
                                     std::int32_t level, std::shared_ptr<Texts::ITextProvider> textProvider)
    : _upgrade(std::move(upgrade)),
      _valueChange(std::move(valueChange)),
      _level(level),
      _textProvider(std::move(textProvider)) {}

std::string UpgradeParameters::GetTitle() const {
    auto title = _textProvider->GetText(_upgrade->TextKey());
    // Level 0 leaves the text bare, while level 2 appends " [+2]".
    if (_level > 0) {
        title += fmt::format(" [+{0}]", _level);
    }
    return title;
}

SafeSpaces::VendingMachines::CanColor UpgradeParameters::GetCanColor() const {
    return _upgrade->CanColor();
}

void UpgradeParameters::Upgrade() const {
    // Nothing in this object changes, so a second call would pass the same delta again.
    _upgrade->Upgrade(_valueChange.Delta());
}

}  // namespace Kavu::Brask::Application::Upgrades::Kinds
