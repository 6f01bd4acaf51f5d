/*
 * Builds a new lethal damage object on each Create call. It is registered under an interface of
 * its own, so a caller can ask for it apart from the person's ordinary damage factory.
 */
#pragma once

#include <memory>

#include "persons/health/damage/DeathDamagePerHit.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

class DeathDamagePerHitFactory : public virtual IDeathDamagePerHitFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IDeathDamagePerHitFactory>;

    std::shared_ptr<IDamagePerHit> Create() override { return std::make_shared<DeathDamagePerHit>(); }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
