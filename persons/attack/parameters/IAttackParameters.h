#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "core/di/keyed/IKeyed.h"
#include "persons/attack/parameters/AttackSounds.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// When and from how far an attack clip lands its hit.
struct IAttackAnimationParameters {
    virtual ~IAttackAnimationParameters() = default;

    // Seconds from the clip's start to its hit.
    virtual float AnimationDelay() const = 0;
    // The gap to the rival at which the clip must start for the hit to land, when neither person moves.
    virtual float AnimationGap() const = 0;
};

struct IHitPlaces {
    virtual ~IHitPlaces() = default;

    virtual Hits::HitPlace HitPlace() const = 0;
    // Where the defender dodges; most attacks are dodged where they land.
    virtual Hits::HitPlace HitPlaceToDodge() const { return HitPlace(); }
};

// The record of one attack clip. A record overrides the effect, the sounds or the dodge place only where it
// differs from the defaults.
struct IAttackParameters
    : public virtual Core::DI::Keyed::IKeyed<Generated::Enums::Animators::Clips::AttackAnimationClip>,
      public virtual IAttackAnimationParameters,
      public virtual IHitPlaces {
    using Bases = Platform::DI::List<Core::DI::Keyed::IKeyed<Generated::Enums::Animators::Clips::AttackAnimationClip>,
                                     IAttackAnimationParameters, IHitPlaces>;

    virtual Hits::HitEffect HitEffect() const { return Hits::HitEffect::Normal; }
    // A new value on every read.
    virtual AttackSounds Sounds() const {
        return AttackSounds(Audio::FightingSoundKind::Hit, Audio::FightingSoundKind::BloodyHit,
                            Audio::PainSoundKind::None);
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
