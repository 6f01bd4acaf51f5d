#pragma once

#include <cstdint>

#include "persons/health/damage/IDamagePerHit.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

// A blow that takes nothing: the defender dodges it.
class NoDamagePerHit : public virtual IDamagePerHit, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IDamagePerHit>;

    std::int32_t UseHealth(std::int32_t sourceHealth) override { return sourceHealth; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
