#pragma once

#include <memory>
#include <vector>

#include "core/di/KavuComponent.h"
#include "persons/health/hits/IPhysicsController.h"
#include "persons/health/hits/PhysicsController.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// All of the player's solid parts as one switch: on only when every listed part is on (so a list of none is on).
class PhysicsCollectionController : public Core::DI::Components::KavuComponent, public virtual IPhysicsController {
public:
    using Interfaces = Platform::DI::List<IPhysicsController>;

    // Set by content.
    std::vector<std::shared_ptr<PhysicsController>> _physicsControllers;

    bool Enabled() const override;
    // Each listed part in list order.
    void SetEnabled(bool value) override;

    void OnDestroy() override;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
