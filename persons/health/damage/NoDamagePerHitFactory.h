/*
 * Builds a new harmless damage object on each Create call, under an interface of its own.
 * HealthProvider sees the health of a living target unchanged and plays the dodge sound.
 */
#pragma once

#include <memory>

#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/damage/NoDamagePerHit.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

class NoDamagePerHitFactory : public virtual INoDamagePerHitFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<INoDamagePerHitFactory>;

    std::shared_ptr<IDamagePerHit> Create() override { return std::make_shared<NoDamagePerHit>(); }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
