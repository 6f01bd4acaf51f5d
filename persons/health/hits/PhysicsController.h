#pragma once

#include <memory>

#include "core/di/KavuComponent.h"
#include "persons/health/hits/IPhysicsController.h"
#include "platform/di/List.h"
#include "platform/physics/Collider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// The collider of its own object, off until asked for. Without a collider it reports false and ignores writes.
class PhysicsController : public Core::DI::Components::KavuComponent, public virtual IPhysicsController {
public:
    using Interfaces = Platform::DI::List<IPhysicsController>;

    bool Enabled() const override;
    // Makes the collider solid, then switches it.
    void SetEnabled(bool value) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Physics::Collider> _collider;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
