#pragma once

#include "persons/fightings/IHitPlaceDamageProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Fightings {

// The default rule: a blow at any place can damage the person.
class HitPlaceDamageProvider : public virtual IHitPlaceDamageProviderImpl, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IHitPlaceDamageProviderImpl>;

    bool IsDamageable(Hits::HitPlace) const override { return true; }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Fightings
