#pragma once

#include "persons/health/hits/HitPlace.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// Whether a hit at a body place can damage the person.
struct IHitPlaceDamageProvider {
    virtual ~IHitPlaceDamageProvider() = default;

    virtual bool IsDamageable(Hits::HitPlace hitPlace) const = 0;
};

// The registration under which a person kind's rule is handed to its facade.
struct IHitPlaceDamageProviderImpl : public virtual IHitPlaceDamageProvider {
    using Bases = Platform::DI::List<IHitPlaceDamageProvider>;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
