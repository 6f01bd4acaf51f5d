#pragma once

#include <memory>

#include "persons/health/damage/IDamagePerHit.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Damage {

// Makes a new damage object for each attack.
struct IDamagePerHitFactory {
    virtual ~IDamagePerHitFactory() = default;

    virtual std::shared_ptr<IDamagePerHit> Create() = 0;
};

// The person kind's own damage. Registered after the shared factories, so a plain IDamagePerHitFactory asked for
// in a person scope is this one.
struct IDamagePerHitFactoryImpl : public virtual IDamagePerHitFactory {
    using Bases = Platform::DI::List<IDamagePerHitFactory>;
};

struct INoDamagePerHitFactory : public virtual IDamagePerHitFactory {
    using Bases = Platform::DI::List<IDamagePerHitFactory>;
};

struct IDeathDamagePerHitFactory : public virtual IDamagePerHitFactory {
    using Bases = Platform::DI::List<IDamagePerHitFactory>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Damage
