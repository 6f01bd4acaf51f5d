#pragma once

#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/scene/audio/PainSoundKind.h"
#include "persons/attack/parameters/AttackSounds.h"
#include "persons/attack/parameters/IAttackParameters.h"
#include "persons/health/hits/HitEffect.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// The facts of one attack clip's record. A row leaves out what it shares with every other record: the normal
// effect and the ordinary hit sounds without pain.
struct AttackParametersRow {
    Generated::Enums::Animators::Clips::AttackAnimationClip key{};
    // Seconds.
    float animationDelay = 0.0f;
    // Path units.
    float animationGap = 0.0f;
    Hits::HitPlace hitPlace = Hits::HitPlace::Undefined;
    // Where the defender dodges; left undefined, it is the hit place.
    Hits::HitPlace hitPlaceToDodge = Hits::HitPlace::Undefined;
    Hits::HitEffect hitEffect = Hits::HitEffect::Normal;
    Audio::FightingSoundKind hitSound = Audio::FightingSoundKind::Hit;
    Audio::FightingSoundKind bloodyHitSound = Audio::FightingSoundKind::BloodyHit;
    Audio::PainSoundKind pain = Audio::PainSoundKind::None;
};

// The one body of every record class: a record keeps its own name and type (its installers register it by both)
// and answers from its `static constexpr AttackParametersRow Row`.
template <class TRecord>
class RowAttackParameters : public virtual IAttackParameters, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAttackParameters>;

    Generated::Enums::Animators::Clips::AttackAnimationClip Key() const override { return TRecord::Row.key; }
    float AnimationDelay() const override { return TRecord::Row.animationDelay; }
    float AnimationGap() const override { return TRecord::Row.animationGap; }
    Hits::HitPlace HitPlace() const override { return TRecord::Row.hitPlace; }
    Hits::HitPlace HitPlaceToDodge() const override {
        return TRecord::Row.hitPlaceToDodge == Hits::HitPlace::Undefined ? TRecord::Row.hitPlace
                                                                           : TRecord::Row.hitPlaceToDodge;
    }
    Hits::HitEffect HitEffect() const override { return TRecord::Row.hitEffect; }
    AttackSounds Sounds() const override {
        return AttackSounds(TRecord::Row.hitSound, TRecord::Row.bloodyHitSound, TRecord::Row.pain);
    }
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
