#pragma once

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons {

// The weapons the player carries: a road sign's bar, taken from a sign, and the saw of the hospital street.
struct IWeaponController {
    virtual ~IWeaponController() = default;

    virtual void ShowRoadSign(bool value) = 0;
    virtual void ShowSaw(bool value) = 0;
    // The last call decides: hiding either weapon clears it even while the other is still shown.
    virtual bool HasWeapon() const = 0;
    virtual void RemoveWeapon() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons
