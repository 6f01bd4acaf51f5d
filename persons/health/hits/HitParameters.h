#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "persons/attack/parameters/AttackSounds.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/health/damage/IDamagePerHit.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Hits {

// One landed blow, immutable: where it lands, its number within its attack clip (0 for the first or only one),
// the damage armed for the attack, its impact effect (None when the event suppresses it) and the attack's sounds.
class HitParameters {
public:
    HitParameters(const Attack::Parameters::IAttackParameters& attackParameters, std::int32_t index,
                  std::shared_ptr<Damage::IDamagePerHit> damagePerHit, bool showHitEffect)
        : _hitPlace(attackParameters.HitPlace()),
          _index(index),
          _damagePerHit(std::move(damagePerHit)),
          _hitEffect(showHitEffect ? attackParameters.HitEffect() : Hits::HitEffect::None),
          _sounds(attackParameters.Sounds()) {}

    Hits::HitPlace HitPlace() const { return _hitPlace; }
    std::int32_t Index() const { return _index; }
    const std::shared_ptr<Damage::IDamagePerHit>& DamagePerHit() const { return _damagePerHit; }
    Hits::HitEffect HitEffect() const { return _hitEffect; }
    const Attack::Parameters::AttackSounds& Sounds() const { return _sounds; }

private:
    Hits::HitPlace _hitPlace;
    std::int32_t _index;
    std::shared_ptr<Damage::IDamagePerHit> _damagePerHit;
    Hits::HitEffect _hitEffect;
    Attack::Parameters::AttackSounds _sounds;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Hits
