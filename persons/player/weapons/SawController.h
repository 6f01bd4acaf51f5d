#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "persons/player/weapons/ISawController.h"
#include "platform/di/List.h"
#include "platform/physics/RigidBody.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons {

// On the saw itself; the saw's rigid body is taken at the wake and keeps it in hand, without gravity.
class SawController : public Core::DI::Components::KavuComponent, public virtual ISawController {
public:
    using Interfaces = Platform::DI::List<ISawController>;

    void Disarm() override;

    // Throws KavuException "Rigid body not found" (data "Origin") without a rigid body on the saw.
    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Physics::RigidBody> _rigidBody;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Players::Weapons
