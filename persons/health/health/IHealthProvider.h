#pragma once

#include <memory>

#include "core/utils/values/IValue.h"
#include "core/utils/values/ValueChange.h"
#include "persons/health/damage/IDamagePerHit.h"
#include "persons/health/health/HealthUsageResult.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Health {

// A person's hit points. MaxValue is the full scale of its bar; CurrentValue never drops below 0.
struct IHealthProvider : public virtual Core::Utils::Values::IValue {
    using Bases = Platform::DI::List<Core::Utils::Values::IValue>;

    // Raised on every decrease while the person lives: the new value, the starting health and the requested
    // change, which the floor at 0 does not cut.
    virtual Platform::Engine::EventView<const Core::Utils::Values::ValueChange&> HealthDecreased() = 0;
    virtual HealthUsageResult TryUseHealth(const std::shared_ptr<Damage::IDamagePerHit>& damagePerHit) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Health
