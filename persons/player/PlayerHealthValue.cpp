/*
 * Reads the health upgrade once, during construction, and keeps the number but not the function
 * that supplied it.
 */
#include "persons/player/PlayerHealthValue.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players {

PlayerHealthValue::PlayerHealthValue(
    Platform::DI::Func<Application::Upgrades::Upgradables::IHealthUpgradable> healthUpgradableFunc)
    : _maxValue(healthUpgradableFunc()->GetValue()->Value()) {}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players
