/*
 * Keeps the two weapon objects of the player together with one flag that tells whether the player
 * counts as armed.
 */
#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/di/List.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons {

class WeaponController : public Core::DI::Components::KavuComponent, public virtual IWeaponController {
public:
    using Interfaces = Platform::DI::List<IWeaponController>;

    // Set by content.
    std::shared_ptr<Platform::Engine::SceneObject> _roadSignBar;
    std::shared_ptr<Platform::Engine::SceneObject> _saw;

    void ShowRoadSign(bool value) override;
    void ShowSaw(bool value) override;
    bool HasWeapon() const override { return _hasWeapon; }
    void RemoveWeapon() override;

    void OnDestroy() override;

private:
    // Follows the calls, not the objects: a saw that is already active in the scene does not count
    // until ShowSaw(true) is called.
    bool _hasWeapon = false;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons
