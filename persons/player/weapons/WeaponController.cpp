/*
 * Shows and hides the two weapon objects and keeps one flag for both.
 */
#include "persons/player/weapons/WeaponController.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons {

void WeaponController::ShowRoadSign(bool value) {
    // Content must have set both objects before these methods run; they are used without a null
    // test.
    _roadSignBar->SetActive(value);
    _hasWeapon = value;
}

void WeaponController::ShowSaw(bool value) {
    _saw->SetActive(value);
    _hasWeapon = value;
}

void WeaponController::RemoveWeapon() {
    _hasWeapon = false;
    _roadSignBar->SetActive(false);
    _saw->SetActive(false);
}

void WeaponController::OnDestroy() {
    _roadSignBar.reset();
    _saw.reset();
}

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons
