#pragma once

#include <memory>

#include "persons/health/damage/IDamagePerHit.h"
#include "persons/health/hits/HitEventArgs.h"
#include "platform/engine/Event.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// Where an attacker's clip reports its blows. Armed with a damage, each Hit event applies it to the reached item.
struct IAttackHitEventController {
    virtual ~IAttackHitEventController() = default;

    // Once per applied blow, after the defender's reaction has started; no memory for later subscribers.
    virtual Platform::Engine::EventView<const HitEventArgs&> HitHappened() = 0;
    // Once per Dodge event of the clip.
    virtual Platform::Engine::EventView<> HitCanBeDodged() = 0;
    virtual void SetDamagePerHit(std::shared_ptr<Damage::IDamagePerHit> damagePerHit) = 0;
    virtual void ResetDamagePerHit() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
