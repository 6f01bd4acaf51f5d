#pragma once

#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/scene/audio/PainSoundKind.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters {

// The sounds of a blow that lands: the fight channel's hit or bloody hit, and the defender's pain (None for none).
class AttackSounds {
public:
    AttackSounds(Audio::FightingSoundKind hitSound, Audio::FightingSoundKind bloodyHitSound, Audio::PainSoundKind pain)
        : _hitSound(hitSound), _bloodyHitSound(bloodyHitSound), _pain(pain) {}

    Audio::FightingSoundKind HitSound() const { return _hitSound; }
    Audio::FightingSoundKind BloodyHitSound() const { return _bloodyHitSound; }
    Audio::PainSoundKind Pain() const { return _pain; }

private:
    Audio::FightingSoundKind _hitSound;
    Audio::FightingSoundKind _bloodyHitSound;
    Audio::PainSoundKind _pain;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Attack::Parameters
