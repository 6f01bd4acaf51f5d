/*
 * Ignores the health it is given and answers 0, which HealthProvider stores like any other hit's
 * result and then treats as death.
 */
#pragma once

#include <cstdint>

#include "persons/health/damage/IDamagePerHit.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

// A blow that kills whatever the health.
class DeathDamagePerHit : public virtual IDamagePerHit, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IDamagePerHit>;

    std::int32_t UseHealth(std::int32_t) override { return 0; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
