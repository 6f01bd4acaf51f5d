#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"
#include "persons/health/IDamagePerHit.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// One landed blow, immutable: where it lands, its number within its attack clip (0 for the first or only one),
// the damage armed for the attack, and its impact effect (None when the event suppresses it). The attack's sounds
// and the construction from the attack's parameters arrive with the attack records.
class HitParameters {
public:
    HitParameters(Hits::HitPlace hitPlace, std::int32_t index, std::shared_ptr<Damage::IDamagePerHit> damagePerHit,
                  Hits::HitEffect hitEffect)
        : _hitPlace(hitPlace), _index(index), _damagePerHit(std::move(damagePerHit)), _hitEffect(hitEffect) {}

    Hits::HitPlace HitPlace() const { return _hitPlace; }
    std::int32_t Index() const { return _index; }
    const std::shared_ptr<Damage::IDamagePerHit>& DamagePerHit() const { return _damagePerHit; }
    Hits::HitEffect HitEffect() const { return _hitEffect; }

private:
    Hits::HitPlace _hitPlace;
    std::int32_t _index;
    std::shared_ptr<Damage::IDamagePerHit> _damagePerHit;
    Hits::HitEffect _hitEffect;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
