/*
 * Builds the list answer that carries an upgrade and refuses a null one.
 */
#include "scenes/safe_spaces/menus/upgrades/list/SelectedUpgrade.h"

#include <utility>

#include "core/utils/Argument.h"

namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List {

SelectedUpgrade::SelectedUpgrade(std::shared_ptr<Application::Upgrades::Kinds::IUpgrade> upgrade)
    : _isSelected(true), _upgrade(std::move(upgrade)) {
    // Checks the member because the parameter has already been moved from.
    Core::Utils::Argument::IsNotNull(_upgrade, "upgrade");
}

}  // namespace Kavu::Brask::SafeSpaces::Menus::Upgrades::List
